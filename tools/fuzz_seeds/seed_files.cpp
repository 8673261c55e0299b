/*
 * Writes seeds in list order, each as a file named by its first member, and returns the first
 * problem met: an empty fixture or a failed write.
 */
#include "seed_files.h"

#include "temp_file.h"

QString writeSeedFiles(const QString& folder, const QList<Seed>& seeds)
{
    for (const Seed& seed : seeds) {
        if (seed.second.isEmpty())
            return QStringLiteral("the fixture of %1 came out empty").arg(seed.first);
        if (!writeFileBytes(folder + QLatin1Char('/') + seed.first, seed.second))
            return QStringLiteral("cannot write %1 in %2").arg(seed.first, folder);
    }
    return {};
}
