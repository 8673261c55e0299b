// Writes the real photos' check set into the folder given, anew: the cases
// that ../shared/photos/make-cases makes and the arithmetic-coded versions
// of its photos. The build runs it once, so the parts of tst_real_photos
// only read the set and run no tools.
//   make_check_set FOLDER
#include "check_set.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_check_set FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString error;
    // A set made before is removed, so no case of older photos stays.
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make the folder %1 anew").arg(folder);
    } else {
        const QVector<checkset::Case> cases = checkset::make(folder, &error);
        if (!cases.isEmpty())
            checkset::makeArithmeticVersions(folder, cases, &error);
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make_check_set: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
