// Writes the seed inputs of the fuzz targets whose seeds are built from the
// tests' fixtures into the corpus folder given, one folder per target:
//   build/tools/fuzz_seeds/fuzz_seeds fuzz/corpus
#include "seed_writers.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char* target;
        QString (*write)(const QString&);
    } writers[] = {{"fuzz_jpeg_repair", writeJpegRepairSeeds},
                   {"fuzz_tables_huffman", writeHuffmanTableSeeds},
                   {"fuzz_heic", writeHeicSeeds}};
    for (const auto& writer : writers) {
        const QString error = writer.write(corpus + QLatin1Char('/') + QLatin1String(writer.target));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", writer.target, qPrintable(error));
            return 1;
        }
    }
    return 0;
}
