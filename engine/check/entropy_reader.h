#pragma once

#include "engine/check/block_samples.h"
#include "engine/check/code_use.h"

#include <QtEndian>
#include <QtGlobal>

#include <array>
#include <vector>

class FileWindow;

// The value `bits` of `size` bits stand for: the codes of values below the
// size's half are those of its negative values. Without a branch, as the
// sign of a value is as hard to foretell as the value.
inline int extendedValue(int bits, int size)
{
    const int negative = size > 0 ? ((bits >> (size - 1)) & 1) ^ 1 : 0;
    return bits - negative * ((1 << size) - 1);
}

// The bits of a value's magnitude: the size its code announces (a DC
// difference's symbol, an AC value's low four bits).
inline int valueSize(int value)
{
    int size = 0;
    for (unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value); magnitude != 0; magnitude >>= 1)
        ++size;
    return size;
}

// One Huffman table as a decoder uses it: codes of up to kFastBits bits are
// looked up at once, longer ones found by their length.
class HuffmanCodes {
public:
    static constexpr int kFastBits = 9;

    // Builds the table from its 16 code counts and its symbols; false when
    // the counts overfill the code space or name more symbols than given.
    bool build(const quint8* counts, const quint8* symbols, int symbolCount);

    // Code length and symbol of the code at the top of `bits` (the next 16
    // bits, most significant first); length 0 when no code starts so.
    struct Code {
        int length;
        int symbol;
    };
    Code lookup(quint32 bits16) const
    {
        const quint16 fast = m_fast[bits16 >> (16 - kFastBits)];
        return fast != 0 ? Code{fast >> 8, fast & 0xFF} : lookupLong(bits16);
    }

    // An AC code and the value bits after it, where both together take at
    // most kValueBits bits: the zeros it passes, its value and the bits it
    // takes; value 0 for the end of block (a difference of 0 in a DC
    // table). Length 0 for the rest (longer ones, sixteen zeros), which
    // `lookup` answers.
    static constexpr int kValueBits = 10;
    struct CodedValue {
        qint16 value;
        quint8 run;
        quint8 length;
    };
    CodedValue lookupValue(quint64 bits) const { return m_fastValues[bits >> (64 - kValueBits)]; }

private:
    Code lookupLong(quint32 bits16) const;
    void addFastValues(int code, int length, int symbol);

    std::array<quint16, 1 << kFastBits> m_fast{}; // length << 8 | symbol; 0 for longer codes
    std::array<qint32, 18> m_maxCode{};           // largest code of each length, -1 for none
    std::array<qint32, 17> m_valueOffset{};       // index of a length's first symbol less its first code
    std::array<quint8, 256> m_symbols{};
    std::array<CodedValue, 1 << kValueBits> m_fastValues{};
};

// Reads the entropy-coded data of a scan bit by bit from `start` on, with
// the stuffed zero after each FF byte removed. At a marker (FF followed by
// neither 00 nor FF) the data ends: the bits asked for past it read as
// zeros, and are counted as missing.
class EntropyReader {
public:
    EntropyReader(FileWindow& file, qint64 start);

    // The next 16 bits without taking them.
    quint32 peek16()
    {
        if (m_bitCount < 16)
            fill();
        return quint32(m_bits >> 48);
    }
    void skip(int count)
    {
        if (m_bitCount < count)
            fill();
        m_bits <<= count;
        m_bitCount -= count;
        if (m_bitCount < m_missingBits) {
            m_ranOut = true;
            m_missingBits = m_bitCount;
        }
    }
    // Takes `count` bits (at most 16) as a number, most significant first.
    int take(int count)
    {
        if (count == 0)
            return 0;
        const int value = int(peek16() >> (16 - count));
        skip(count);
        return value;
    }
    // Takes a Huffman code; -1 when no code of the table starts here.
    int decode(const HuffmanCodes& table)
    {
        const HuffmanCodes::Code code = table.lookup(peek16());
        if (code.length == 0)
            return -1;
        skip(code.length);
        return code.symbol;
    }
    // Takes a DC code and the difference its value bits give into
    // `difference`; false when no code of the table starts here or it
    // announces more than `widestSize` bits (at least 9: the codes looked
    // up with their value hold narrower ones).
    bool takeDcDifference(const HuffmanCodes& table, int widestSize, int& difference)
    {
        if (m_bitCount < 16)
            fill();
        const HuffmanCodes::CodedValue fast = table.lookupValue(m_bits);
        if (fast.length != 0 && fast.run == 0) {
            skip(fast.length);
            difference = fast.value;
            return true;
        }
        const int size = decode(table);
        if (size < 0 || size > widestSize)
            return false;
        difference = extendedValue(take(size), size);
        return true;
    }
    // Takes a Huffman code and the `size` bits of value its symbol says
    // follow it (the low four bits of an AC symbol); -1 when no code of the
    // table starts here.
    int skipCodedValue(const HuffmanCodes& table)
    {
        const HuffmanCodes::Code code = table.lookup(peek16());
        if (code.length == 0)
            return -1;
        skip(code.length + (code.symbol & 15));
        return code.symbol;
    }

    // Takes the AC codes of one block of a sequential scan and the values
    // they announce, up to its end of block or its 63rd coefficient, into
    // `block`, its reach and detail summed with `weights`; false when a code
    // is none of the table's, a run passes the block's end or a value is
    // wider than `widestValue` bits (at least 10: the codes looked up with
    // their value hold narrower ones). The bits are held in locals between
    // refills: this is the walk's innermost loop. Each code taken is
    // marked in `use`, where given.
    bool takeSequentialAc(const HuffmanCodes& table, int widestValue, const ValueWeights& weights, CodedBlock& block,
                          CodeUse* use = nullptr);

    // Whether bits past the data's end were taken.
    bool ranOut() const { return m_ranOut; }
    // Where the marker that ends the data starts (its FF, after any fill
    // bytes), once it was reached; the file's end when none.
    qint64 markerPosition();
    // What is left of the data before its marker: whether it is only the
    // one bits an encoder pads a byte with before a marker, whether it is
    // only zero bits up to the byte's end, as a few encoders pad, whether
    // it is one bits of padding followed by zero bytes, and whether the
    // bits up to the end of the byte under way are padding as encoders
    // write it: one bits (none are left when the codes ended there), or
    // zero bits that end the data.
    struct Rest {
        bool onesOnly;
        bool zerosOnly;
        bool paddingThenZeros;
        bool padded;
    };
    Rest rest();
    // Goes on to the data after the marker the data ended at.
    void restartAfterMarker();

private:
    // takeSequentialAc, with the marking of the codes compiled in or out.
    template <bool kMarked>
    bool readSequentialAc(const HuffmanCodes& table, int widestValue, const ValueWeights& weights, CodedBlock& block,
                          CodeUse* use);
    // Loads bytes until more than 48 bits are held: eight bytes at once
    // where none of them is FF and all lie in the chunk before the file's
    // end, otherwise as fillBytes does.
    void fill()
    {
        const qint64 offset = nextWordOffset();
        if (offset >= 0) {
            const quint64 word = qFromBigEndian<quint64>(&m_chunk[std::size_t(offset)]);
            if (!holdsFFByte(word)) {
                const int bytes = (64 - m_bitCount) / 8; // at least two, as at most 48 bits are held
                m_bits |= (word & (~quint64(0) << (64 - 8 * bytes))) >> m_bitCount;
                m_bitCount += 8 * bytes;
                m_next += bytes;
                return;
            }
        }
        fillBytes();
    }
    // The same byte by byte: those before an FF straight from the chunk,
    // the rest as loadByte takes them.
    void fillBytes();
    // Where in the chunk the next eight bytes lie, when all of them do,
    // before the file's end and with no marker reached; -1 otherwise.
    qint64 nextWordOffset() const
    {
        const qint64 offset = m_next - m_chunkStart;
        const bool inChunk = m_chunkStart >= 0 && offset >= 0 && offset + 8 <= qint64(m_chunk.size());
        return m_marker < 0 && inChunk && m_next + 8 <= m_fileSize ? offset : -1;
    }
    static bool holdsFFByte(quint64 word)
    {
        // A byte of FF is a zero byte of the complement.
        const quint64 inverse = ~word;
        return ((inverse - 0x0101010101010101u) & ~inverse & 0x8080808080808080u) != 0;
    }
    void loadByte();
    // The file's byte at `pos` (0 past its end), from a chunk of the file
    // held here, so the data are read from the file once, in chunks.
    quint8 byteAt(qint64 pos)
    {
        if (pos < m_chunkStart || pos >= m_chunkStart + qint64(m_chunk.size()))
            loadChunk(pos);
        return m_chunk[std::size_t(pos - m_chunkStart)];
    }
    void loadChunk(qint64 pos);

    FileWindow& m_file;
    qint64 m_fileSize;
    qint64 m_next;           // the file byte to load next
    quint64 m_bits = 0;      // bits loaded, the next one at the top
    int m_bitCount = 0;      // bits in m_bits
    int m_missingBits = 0;   // zero bits of m_bits that follow the data's end
    qint64 m_marker = -1;    // position of the marker reached, -1 before
    bool m_ranOut = false;
    std::vector<quint8> m_chunk;
    qint64 m_chunkStart = -1;
};
