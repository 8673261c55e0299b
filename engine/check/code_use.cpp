#include "engine/check/code_use.h"

namespace {

// The most codes a fitted table's data may leave unused and still be
// judged: one or two where damage changed the data in step; an encoder's
// fixed table leaves more in a picture this small.
constexpr std::size_t kMostUnusedCodes = 2;

// The symbols 8-bit data may need: DC differences of sizes 0 to 11; AC
// values of sizes 1 to 10 after runs of 0 to 15 zeros, the end of block
// and the run of sixteen zeros.
std::bitset<256> everySymbol(bool dc)
{
    std::bitset<256> symbols;
    if (dc) {
        for (int size = 0; size <= 11; ++size)
            symbols.set(std::size_t(size));
        return symbols;
    }
    symbols.set(0x00);
    symbols.set(0xF0);
    for (int run = 0; run < 16; ++run) {
        for (int size = 1; size <= 10; ++size)
            symbols.set(std::size_t(run << 4 | size));
    }
    return symbols;
}

} // namespace

void CodeUse::define(bool dc, const quint8* symbols, int count)
{
    m_defined.reset();
    m_used.reset();
    m_referenced = false;
    for (int i = 0; i < count; ++i)
        m_defined.set(symbols[i]);
    const std::bitset<256> every = everySymbol(dc);
    m_fitted = (every & m_defined) != every;
}

bool CodeUse::fittedCodesUnused() const
{
    const std::size_t unused = (m_defined & ~m_used).count();
    return m_fitted && m_referenced && unused > 0 && unused <= kMostUnusedCodes;
}
