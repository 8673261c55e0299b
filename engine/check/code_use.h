#pragma once

#include <QtGlobal>

#include <bitset>

// Which codes of one Huffman table the data used, for a table an encoder
// fitted to the data. Such an encoder gives codes to the symbols its data
// hold and to no others, so it leaves out the symbols its picture never
// needs, while a fixed table holds every symbol of 8-bit data; and every
// code of a fitted table is used. Data changed in step, whose codes still
// decode as the frame's blocks, can leave one of them unused.
class CodeUse {
public:
    // A table of `count` symbols defined for DC differences (`dc`) or for
    // AC values, none of its codes used yet.
    void define(bool dc, const quint8* symbols, int count);
    void take(int symbol) { m_used.set(std::size_t(symbol & 0xFF)); }
    // Whether a scan coded with the table: its codes are judged only then.
    void markReferenced() { m_referenced = true; }
    // Whether the data left codes of a fitted table unused, as its encoder
    // never does; an encoder's fixed table lacking some symbols leaves many
    // unused in a picture of a few MCUs, and is not taken for fitted.
    bool fittedCodesUnused() const;

private:
    std::bitset<256> m_defined;
    std::bitset<256> m_used;
    bool m_fitted = false;
    bool m_referenced = false;
};
