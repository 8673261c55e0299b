/*
 * Reads Huffman-coded JPEG entropy data out of a file window. HuffmanCodes turns a table's code
 * counts and symbols into canonical codes, with two lookups keyed by the leading bits: one gives a
 * code's length and symbol, the other gives a short AC code together with its already extended
 * value. EntropyReader holds up to 64 bits left-aligned in m_bits. Where it can, it fills them
 * from a 64 KiB chunk of the file; around each 0xFF it goes byte by byte, telling stuffed bytes,
 * fill bytes and markers apart. Past a marker or the file's end it feeds zero bits counted as
 * missing, so a block that takes them is flagged as run out. rest then judges what is left before
 * the marker, and restartAfterMarker resumes after it.
 */
#include "engine/check/entropy_reader.h"

#include "engine/file_io/file_window.h"

#include <algorithm>
#include <cstdlib>

bool HuffmanCodes::build(const quint8* counts, const quint8* symbols, int symbolCount)
{
    m_fast.fill(0);
    m_fastValues.fill({0, 0, 0});
    m_maxCode.fill(-1);
    int code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        // Fails on more symbols than the table lists or 256 slots hold, or on codes that need more
        // than `length` bits: three codes of length 1 give 0 + 3 > 2 and fail.
        if (index + count > symbolCount || index + count > 256 || code + count > (1 << length))
            return false;
        // The codes of one length are consecutive, so adding this to any of them gives its
        // symbol's index.
        m_valueOffset[std::size_t(length)] = index - code;
        for (int i = 0; i < count; ++i, ++code, ++index) {
            m_symbols[std::size_t(index)] = symbols[index];
            if (length <= kFastBits) {
                const int shift = kFastBits - length;
                // Every kFastBits-bit pattern that starts with the code gets its entry, with the
                // length in the high byte.
                for (int fill = 0; fill < (1 << shift); ++fill)
                    m_fast[std::size_t((code << shift) | fill)] = quint16(length << 8 | symbols[index]);
            }
            addFastValues(code, length, symbols[index]);
        }
        if (count > 0)
            m_maxCode[std::size_t(length)] = code - 1;
        // Canonical codes of the next length start at the doubled code after this length's last
        // one.
        code <<= 1;
    }
    m_maxCode[17] = 0x7FFFFFFF; // ends the search for a code longer than any
    return true;
}

void HuffmanCodes::addFastValues(int code, int length, int symbol)
{
    const int size = symbol & 15;
    const int taken = length + size;
    // Among size-0 symbols only end of block is stored, and only codes whose value bits fit
    // kValueBits; the rest go through the slower lookup.
    if ((size == 0 && symbol != 0) || taken > kValueBits)
        return;
    const int shift = kValueBits - taken;
    for (int valueBits = 0; valueBits < (1 << size); ++valueBits) {
        const CodedValue entry{qint16(extendedValue(valueBits, size)), quint8(symbol >> 4), quint8(taken)};
        // A length-2 code with size 3 takes 5 bits, so each of its 8 value patterns fills
        // 2^(kValueBits-5) entries.
        const int first = ((code << size) | valueBits) << shift;
        std::fill_n(m_fastValues.begin() + first, 1 << shift, entry);
    }
}

HuffmanCodes::Code HuffmanCodes::lookupLong(quint32 bits16) const
{
    for (int length = kFastBits + 1; length <= 16; ++length) {
        const qint32 code = qint32(bits16 >> (16 - length));
        // Codes of one length lie below the prefixes of all longer codes, so the first length
        // whose last code is not exceeded is the code's own.
        if (code <= m_maxCode[std::size_t(length)]) {
            const int index = code + m_valueOffset[std::size_t(length)];
            // An index outside the symbols reads as an invalid code of length 0.
            return index >= 0 && index < 256 ? Code{length, m_symbols[std::size_t(index)]} : Code{0, 0};
        }
    }
    return {0, 0};
}

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

} // namespace

EntropyReader::EntropyReader(FileWindow& file, qint64 start) : m_file(file), m_fileSize(file.size()), m_next(start)
{
}

void EntropyReader::loadChunk(qint64 pos)
{
    m_chunk.resize(kChunkBytes);
    m_chunkStart = pos;
    m_file.read(pos, m_chunk.data(), kChunkBytes);
}

void EntropyReader::fillBytes()
{
    // At most 48 bits held leaves room for a whole byte below them.
    while (m_bitCount <= 48) {
        const qint64 offset = nextWordOffset();
        if (offset >= 0) {
            const quint8* byte = &m_chunk[std::size_t(offset)];
            // An 0xFF may be stuffed, fill or a marker, so it stops the fast copy and loadByte
            // takes it.
            while (m_bitCount <= 48 && *byte != 0xFF) {
                m_bits |= quint64(*byte++) << (56 - m_bitCount);
                m_bitCount += 8;
                ++m_next;
            }
            if (m_bitCount > 48)
                return;
        }
        loadByte();
    }
}

void EntropyReader::loadByte()
{
    quint8 byte = 0;
    if (m_marker < 0) {
        byte = byteAt(m_next);
        if (m_next >= m_file.size()) {
            m_marker = m_file.size();
            byte = 0;
        } else if (byte == 0xFF) {
            const quint8 after = byteAt(m_next + 1);
            if (after == 0x00) {
                m_next += 2;
            } else if (after == 0xFF && m_next + 1 < m_file.size()) {
                // A fill byte before a marker, or more of them.
                ++m_next;
                return;
            } else {
                m_marker = m_next;
                byte = 0;
            }
        } else {
            ++m_next;
        }
    }
    // From a marker or the file's end on, each call adds a zero byte counted as missing bits, so
    // reading never stalls.
    if (m_marker >= 0)
        m_missingBits += 8;
    m_bits |= quint64(byte) << (56 - m_bitCount);
    m_bitCount += 8;
}

template <bool kMarked>
bool EntropyReader::readSequentialAc(const HuffmanCodes& table, int widestValue, const ValueWeights& weights,
                                     CodedBlock& block, CodeUse* use)
{
    const qint32* reachPerValue = weights.reach;
    const qint32* detailPerValue = weights.detail;
    quint64 bits = m_bits;
    int held = m_bitCount;
    bool valid = true;
    int taken = 0; // locals: the block's fields might alias one another
    qint64 reach = 0;
    qint64 detail = 0;
    const auto refill = [&] {
        m_bits = bits;
        m_bitCount = held;
        fill();
        bits = m_bits;
        held = m_bitCount;
    };
    for (int k = 1; k < 64;) {
        // Enough bits for a code looked up with its value; the rarer longer
        // ones take up to 31.
        if (held < HuffmanCodes::kValueBits)
            refill();
        // A single lookup yields the run, the extended value and the bits that code and value take
        // together.
        const HuffmanCodes::CodedValue fast = table.lookupValue(bits);
        if (fast.length != 0) {
            bits <<= fast.length;
            held -= fast.length;
            if constexpr (kMarked)
                use->take(fast.value == 0 ? 0 : fast.run << 4 | valueSize(fast.value));
            if (fast.value == 0)
                break; // end of block
            // From k = 1, run 2 with value 5 gives k = 4, stored at zigzag place 3.
            k += fast.run + 1;
            if (k > 64) {
                valid = false;
                break;
            }
            block.values[taken++] = {k - 1, fast.value};
            const qint64 magnitude = std::abs(fast.value);
            reach += magnitude * reachPerValue[k - 1];
            detail += magnitude * detailPerValue[k - 1];
            continue;
        }
        if (held < 32)
            refill();
        const HuffmanCodes::Code code = table.lookup(quint32(bits >> 48));
        const int run = code.symbol >> 4;
        const int size = code.symbol & 15;
        if (code.length == 0) {
            valid = false;
            break;
        }
        if constexpr (kMarked)
            use->take(code.symbol);
        bits <<= code.length;
        const int valueBits = size > 0 ? int(bits >> (64 - size)) : 0;
        bits <<= size;
        held -= code.length + size;
        if (size == 0 && run == 0)
            break; // end of block
        // Sixteen zeros (run 15, size 0), or a run of zeros and a value.
        k += size == 0 ? 16 : run + 1;
        // Fails on a size-0 symbol other than ZRL, on a run past the block, on a value wider than
        // allowed, or on a ZRL that leaves no place for the value it must precede.
        if ((size == 0 && run != 15) || k > 64 || size > widestValue || (size == 0 && k > 63)) {
            valid = false;
            break;
        }
        if (size > 0) {
            const int value = extendedValue(valueBits, size);
            block.values[taken++] = {k - 1, value};
            const qint64 magnitude = std::abs(value);
            reach += magnitude * reachPerValue[k - 1];
            detail += magnitude * detailPerValue[k - 1];
        }
    }
    block.count = taken;
    block.reach = reach;
    block.detail = detail;
    m_bits = bits;
    m_bitCount = held;
    // Refills add their missing bits and held bits alike, so bits taken
    // past the end show once the block's codes are taken.
    if (m_bitCount < m_missingBits) {
        m_ranOut = true;
        m_missingBits = m_bitCount;
    }
    return valid;
}

bool EntropyReader::takeSequentialAc(const HuffmanCodes& table, int widestValue, const ValueWeights& weights,
                                     CodedBlock& block, CodeUse* use)
{
    return use ? readSequentialAc<true>(table, widestValue, weights, block, use)
               : readSequentialAc<false>(table, widestValue, weights, block, nullptr);
}

qint64 EntropyReader::markerPosition()
{
    if (m_marker >= 0)
        return m_marker;
    const qint64 end = m_file.size();
    // An 0xFF before 0x00 is stuffed and one before 0xFF is fill, so the first other pair starts
    // the marker; with none, the file's end stands for it.
    for (qint64 p = m_file.find(0xFF, m_next, end); p < end; p = m_file.find(0xFF, p + 1, end)) {
        const quint8 after = m_file.byteAt(p + 1);
        if (after != 0x00 && after != 0xFF)
            return p;
    }
    return end;
}

EntropyReader::Rest EntropyReader::rest()
{
    while (m_marker < 0 && m_bitCount <= 48)
        loadByte();
    // Only the bits read before the marker count.
    const int held = m_bitCount - m_missingBits;
    const int padding = held % 8;
    const quint64 ones = padding > 0 ? ~quint64(0) << (64 - padding) : 0;
    const quint64 heldMask = held > 0 ? ~quint64(0) << (64 - held) : 0;
    // The bits left in the last partial byte must all be ones, as JPEG pads them.
    const bool paddedWithOnes = (m_bits & ones) == ones;
    // Past that padding, the held bits must be whole bytes of zeros.
    const bool heldZeros = (m_bits & heldMask) == ones;
    bool fileZeros = true;
    const qint64 marker = markerPosition();
    for (qint64 p = m_next; p < marker && fileZeros; ++p)
        fileZeros = byteAt(p) == 0;
    const bool onesOnly = held < 8 && paddedWithOnes;
    const bool zerosOnly = held < 8 && (m_bits & ones) == 0;
    // With no real bits left, the first two results both hold.
    return {onesOnly, zerosOnly, !onesOnly && paddedWithOnes && heldZeros && fileZeros, paddedWithOnes || zerosOnly};
}

void EntropyReader::restartAfterMarker()
{
    // The marker's two bytes are skipped and the bit state cleared, so the next interval starts on
    // a fresh byte.
    m_next = markerPosition() + 2;
    m_marker = -1;
    m_bits = 0;
    m_bitCount = 0;
    m_missingBits = 0;
    m_ranOut = false;
}
