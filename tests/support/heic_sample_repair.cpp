/*
 * Runs the sample-based HEIC repair the way the results list does, checks its outcome, and builds
 * and damages HEIC photos for those tests. repairWithSample fills a SampleRepair from one
 * jpg_repair, and checkSampleRepair then checks it against g_state.producedFiles and the output
 * folder. withDescriptionDamaged finds boxes with findBox and walkBoxes and returns a damaged copy
 * of the file.
 */
#include "heic_sample_repair.h"

#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "heic_boxes.h"
#include "heic_run.h"

#include <QDir>
#include <QtTest>

SampleRepair repairWithSample(const QString& path, const QString& sample)
{
    SampleRepair outcome;
    // Tiles are counted on a temporary object; the rebuild then runs on a fresh jpg_repair.
    jpg_repair().CountHeicTiles(path);
    jpg_repair repair;
    outcome.name = repair.RebuildHeicFromSample(path, sample);
    // The test takes CopyHevcData's result for the rebuilt name as whether the photo was listed.
    outcome.listed = repair.CopyHevcData(outcome.name);
    outcome.mismatch = repair.m_heicSampleMismatch;
    return outcome;
}

void checkSampleRepair(const SampleRepair& outcome, bool identical, const QString& originalPath)
{
    if (identical) {
        QVERIFY2(outcome.listed, "the photo rebuilt from a fitting sample is not listed");
        QVERIFY(!outcome.mismatch);
        QCOMPARE(g_state.producedFiles, QStringList{outcome.name});
        const QImage rebuilt = decodeHeicInProcess(heicOutputPath(outcome.name));
        QVERIFY2(!rebuilt.isNull(), "libheif does not open the photo rebuilt from the sample");
        // The decoded pixels of the rebuilt photo and the original must be equal, not just both
        // decodable.
        QCOMPARE(rebuilt, decodeHeicInProcess(originalPath));
        return;
    }
    QVERIFY2(!outcome.listed, "a photo rebuilt from a sample that does not fit is listed");
    QVERIFY2(outcome.mismatch, "the failure does not say that the sample does not match");
    QVERIFY(g_state.producedFiles.isEmpty());
    QCOMPARE(QDir(heicOutputFolder()).entryList(QDir::Files), QStringList());
}

QByteArray madeHeicPhoto(HeicBoxLayout order, int picture, const HeicGridShape& shape)
{
    const HeicPhoto made = makeHeicPhoto(order, picture, shape);
    if (!made.error.isEmpty())
        qWarning("%s", qPrintable(made.error));
    return made.bytes;
}

QString heicOutputPath(const QString& name)
{
    return heicOutputFolder() + QLatin1Char('/') + name;
}

QByteArray withDescriptionDamaged(const QByteArray& file, HeicBoxLayout order, const QString& damage)
{
    if (damage == QLatin1String("meta zeroed"))
        return withPayloadZeroed(file, "meta", 8);
    if (damage == QLatin1String("iloc zeroed"))
        return withPayloadZeroed(file, "iloc", 12);
    // Bytes 0 to 63 become zero and the rest is kept, so the file keeps its length.
    if (damage == QLatin1String("first 64 bytes zeroed"))
        return QByteArray(64, '\0') + file.mid(64);
    if (damage == QLatin1String("header zeroed")) {
        const FoundBox iprp = findBox(file, "iprp");
        // Everything before the iprp box becomes zero, and iprp and all that follows stay as they
        // were, so the file keeps its length.
        return QByteArray(iprp.start, '\0') + file.mid(iprp.start);
    }
    if (damage == QLatin1String("header zeroed, grid size zeroed")) {
        // The grid's ispe, the second, loses its sizes inside the
        // surviving properties.
        QByteArray bytes = withDescriptionDamaged(file, order, QStringLiteral("header zeroed"));
        const FoundBox ipco = findBox(bytes, "ipco");
        const QVector<BoxRef> properties = walkBoxes(bytes, ipco.start + 8, ipco.start + ipco.size);
        QVector<BoxRef> sizes;
        for (const BoxRef& property : properties) {
            if (property.type == "ispe")
                sizes.append(property);
        }
        // Byte 12 of an ispe box lies past its 8-byte box header and its 4 bytes of version and
        // flags, so the 8 zeroed bytes are its width and height; sizes[1] needs at least two ispe
        // boxes.
        bytes.replace(sizes[1].start + 12, 8, QByteArray(8, '\0'));
        return bytes;
    }
    if (damage == QLatin1String("meta cut") && order == HeicBoxLayout::MdatFirst) {
        const FoundBox iprp = findBox(file, "iprp");
        // Keeps everything up to 20 bytes past the end of iprp and cuts the rest.
        return file.left(iprp.start + iprp.size + 20);
    }
    return QByteArray();
}
