#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

class FileWindow;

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
    Code lookup(quint32 bits16) const;

private:
    std::array<quint16, 1 << kFastBits> m_fast{}; // length << 8 | symbol; 0 for longer codes
    std::array<qint32, 18> m_maxCode{};           // largest code of each length, -1 for none
    std::array<qint32, 17> m_valueOffset{};       // index of a length's first symbol less its first code
    std::array<quint8, 256> m_symbols{};
};

// Reads the entropy-coded data of a scan bit by bit from `start` on, with
// the stuffed zero after each FF byte removed. At a marker (FF followed by
// neither 00 nor FF) the data ends: the bits asked for past it read as
// zeros, and are counted as missing.
class EntropyReader {
public:
    EntropyReader(FileWindow& file, qint64 start);

    // The next 16 bits without taking them.
    quint32 peek16();
    void skip(int count);
    // Takes `count` bits (at most 16) as a number, most significant first.
    int take(int count);
    // Takes a Huffman code; -1 when no code of the table starts here.
    int decode(const HuffmanCodes& table);

    // Whether bits past the data's end were taken.
    bool ranOut() const { return m_ranOut; }
    // Where the marker that ends the data starts (its FF, after any fill
    // bytes), once it was reached; the file's end when none.
    qint64 markerPosition();
    // What is left of the data before its marker: whether it is only the
    // one bits an encoder pads a byte with before a marker, and whether it
    // is such padding followed by zero bytes.
    struct Rest {
        bool onesOnly;
        bool paddingThenZeros;
    };
    Rest rest();
    // Goes on to the data after the marker the data ended at.
    void restartAfterMarker();

private:
    void fill();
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
    qint64 m_next;           // the file byte to load next
    quint64 m_bits = 0;      // bits loaded, the next one at the top
    int m_bitCount = 0;      // bits in m_bits
    int m_missingBits = 0;   // zero bits of m_bits that follow the data's end
    qint64 m_marker = -1;    // position of the marker reached, -1 before
    bool m_ranOut = false;
    std::vector<quint8> m_chunk;
    qint64 m_chunkStart = -1;
};
