/*
 * Compares hvcC boxes field by field and substitutes agreeing ones into an iprp box. hvcCAgree
 * checks the profile bytes, masked coding fields and the parameter set units. agreeingConfig picks
 * the first kept box that passes, and iprpWithKeptConfigs applies it to each hvcC child of ipco.
 */
#include "hvcc_agreement.h"

#include "box_walk.h"
#include "hevc_bits.h"
#include "hevc_picture_size.h"

namespace {

// Offsets in an hvcC box, header included: profile space, tier and profile,
// then four bytes of compatibility flags; chroma format, luma and chroma bit
// depths; the length size in the last fixed byte.
constexpr int kProfileAt = 9;
constexpr int kProfileBytes = 5;
constexpr int kChromaFormatAt = 24;
constexpr int kLumaDepthAt = 25;
constexpr int kChromaDepthAt = 26;
constexpr int kLengthSizeAt = 29;
// Boxes shorter than this are refused before any fixed offset is read.
constexpr int kFixedEnd = 31;

struct FieldMask {
    int at;
    quint8 mask;
};
// Only the masked low bits are compared, so set upper bits do not matter: a chroma byte of 0xFD
// agrees with 0x01, since both give 1 under 0x03.
constexpr FieldMask kCodingFields[] = {
    {kChromaFormatAt, 0x03}, {kLumaDepthAt, 0x07}, {kChromaDepthAt, 0x07}, {kLengthSizeAt, 0x03}};

QVector<QByteArray> decoderParameterSets(const QByteArray& hvcC)
{
    QVector<QByteArray> sets;
    for (const QByteArray& unit : hvcCParameterSets(hvcC)) {
        const int type = hevcNalType(unit);
        // Keeps units whose type runs from the first non-slice type up to the PPS type; other
        // units of the box are left out of the comparison.
        if (type >= kHevcFirstNonSliceType && type <= kHevcPpsType)
            sets.append(unit);
    }
    return sets;
}

} // namespace

bool hvcCAgree(const QByteArray& a, const QByteArray& b)
{
    if (a.size() < kFixedEnd || b.size() < kFixedEnd
        || a.mid(kProfileAt, kProfileBytes) != b.mid(kProfileAt, kProfileBytes))
        return false;
    for (const FieldMask& field : kCodingFields) {
        if ((quint8(a[field.at]) & field.mask) != (quint8(b[field.at]) & field.mask))
            return false;
    }
    const QVector<QByteArray> sets = decoderParameterSets(a);
    // Two boxes with no such units never agree.
    return !sets.isEmpty() && sets == decoderParameterSets(b);
}

QByteArray agreeingConfig(const QVector<QByteArray>& kept, const QByteArray& config)
{
    for (const QByteArray& own : kept) {
        if (hvcCAgree(own, config))
            return own;
    }
    return QByteArray();
}

QByteArray iprpWithKeptConfigs(const QByteArray& iprp, const QVector<QByteArray>& kept)
{
    if (kept.isEmpty())
        return iprp;
    const auto ownConfig = [&](const QByteArray& property) {
        // A non-hvcC property, or an hvcC that no kept box agrees with, stays as it was.
        const QByteArray own = property.mid(4, 4) == "hvcC" ? agreeingConfig(kept, property) : QByteArray();
        return own.isEmpty() ? property : own;
    };
    // Only ipco's children are rewritten; the other children of iprp pass through unchanged.
    return withChildrenReplaced(iprp, 8, [&](const QByteArray& child) {
        return child.mid(4, 4) == "ipco" ? withChildrenReplaced(child, 8, ownConfig) : child;
    });
}
