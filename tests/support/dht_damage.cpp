/*
 * Each damage finds the table's class byte through dhtTablePositions and edits bytes at fixed
 * distances from it. The 16 code counts follow that byte, and the code values start 17 bytes on.
 */
#include "dht_damage.h"

#include "huffman_lookup.h"

QByteArray withCountsGarbled(QByteArray jpeg, int table, const QList<int>& counts)
{
    const int at = dhtTablePositions(jpeg).value(table, -1);
    if (at < 0)
        return {};
    for (int count : counts)
        jpeg[at + 1 + count] = char(quint8(jpeg[at + 1 + count]) ^ 0x5A);
    return jpeg;
}

QByteArray withValueRepeated(QByteArray jpeg, int table, int from, int to)
{
    const int at = dhtTablePositions(jpeg).value(table, -1);
    if (at < 0)
        return {};
    jpeg[at + 17 + to] = jpeg[at + 17 + from];
    return jpeg;
}

QByteArray withClassByte(QByteArray jpeg, int table, quint8 to)
{
    const int at = dhtTablePositions(jpeg).value(table, -1);
    if (at < 0)
        return {};
    jpeg[at] = char(to);
    return jpeg;
}
