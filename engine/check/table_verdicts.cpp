#include "engine/check/table_verdicts.h"

#include <QCryptographicHash>
#include <QFile>

namespace table_verdicts {

namespace {

struct Verdict {
    QByteArray content;
    int id = 0;
    QVector<int> table;
    bool sound = false;
};

// Only the repair worker thread mends and checks images.
QVector<Verdict>& verdicts()
{
    static QVector<Verdict> kept;
    return kept;
}

// A digest of the file's bytes: a file changed since its verdict was kept,
// even to the same size, no longer matches it. Empty when it cannot be read.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return {};
    return digest.result();
}

} // namespace

void forgetAll()
{
    verdicts().clear();
}

void remember(const QString& path, int id, const QVector<int>& table, bool sound)
{
    const QByteArray content = contentOf(path);
    if (!content.isEmpty())
        verdicts().append({content, id, table, sound});
}

std::optional<bool> recall(const QString& path, int id, const QVector<int>& table)
{
    QVector<Verdict>& kept = verdicts();
    if (kept.isEmpty())
        return std::nullopt;
    const QByteArray content = contentOf(path);
    for (int i = kept.size() - 1; i >= 0; --i) {
        if (!content.isEmpty() && kept[i].content == content && kept[i].id == id && kept[i].table == table) {
            const bool sound = kept[i].sound;
            kept.remove(i);
            return sound;
        }
    }
    return std::nullopt;
}

} // namespace table_verdicts
