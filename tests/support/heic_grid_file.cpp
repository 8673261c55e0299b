/*
 * Assembles a HEIF file whose primary item is a grid over N hidden hvc1 tiles. All tiles share one
 * hvcC, one ispe and one extent in mdat. Items 1 to N are the tiles and item N+1 is the grid,
 * whose descriptor sits in idat. repeatedTileGrid builds every box except iloc first. The fixed
 * iloc size then gives the mdat offset before the real iloc is written.
 */
#include "heic_grid_file.h"

#include "heic_boxes.h"

namespace {

QByteArray iinfBox(quint32 tiles)
{
    QByteArray payload;
    appendBe(payload, tiles + 1, 2);
    for (quint32 item = 1; item <= tiles; ++item)
        payload += infeBox(item, "hvc1", true);
    payload += infeBox(tiles + 1, "grid", false);
    return isoFullBox("iinf", 0, 0, payload);
}

QByteArray irefBox(quint32 tiles)
{
    QByteArray dimg;
    appendBe(dimg, tiles + 1, 2);
    appendBe(dimg, tiles, 2);
    for (quint32 item = 1; item <= tiles; ++item)
        appendBe(dimg, item, 2);
    return isoFullBox("iref", 0, 0, isoBox("dimg", dimg));
}

// Properties: 1 the tiles' hvcC (essential), 2 their ispe, 3 the grid's.
QByteArray iprpBox(const QByteArray& hvcC, QSize tileSize, QSize outputSize, quint32 tiles)
{
    QByteArray associations;
    appendBe(associations, tiles + 1, 4);
    for (quint32 item = 1; item <= tiles; ++item) {
        appendBe(associations, item, 2);
        // Each tile gets two associations: 0x81 is property 1 (hvcC) with the essential bit set,
        // and 2 is the tile ispe. The grid gets only property 3.
        associations.append(char(2)).append(char(0x81)).append(char(2));
    }
    appendBe(associations, tiles + 1, 2);
    associations.append(char(1)).append(char(3));
    const QByteArray ipco = isoBox("ipco", hvcC + ispeBox(tileSize.width(), tileSize.height())
                                        + ispeBox(outputSize.width(), outputSize.height()));
    return isoBox("iprp", ipco + isoFullBox("ipma", 0, 0, associations));
}

QByteArray gridDescriptor(int columns, int rows, QSize outputSize)
{
    QByteArray grid;
    // Version 0 and flags 0 select 16-bit output sizes. Rows and columns are each stored minus one
    // in a single byte, so 256 is the most either can be.
    grid.append(char(0)).append(char(0)).append(char(rows - 1)).append(char(columns - 1));
    appendBe(grid, quint32(outputSize.width()), 2);
    appendBe(grid, quint32(outputSize.height()), 2);
    return grid;
}

// Version 1, 4-byte offsets and lengths, one extent per item: every tile at
// `tileOffset` in the file, the grid at the start of idat.
QByteArray ilocBox(quint32 tiles, quint32 tileOffset, quint32 tileLength, quint32 gridLength)
{
    QByteArray payload;
    // 0x44 selects 4-byte offsets and lengths; the 0 byte leaves out the base offset and index
    // fields.
    payload.append(char(0x44)).append(char(0));
    appendBe(payload, tiles + 1, 2);
    for (quint32 item = 1; item <= tiles + 1; ++item) {
        const bool grid = item == tiles + 1;
        appendBe(payload, item, 2);
        // Construction method 1 places the grid's offset inside idat, while 0 places tiles at file
        // offsets. Data reference 0 and a single extent follow.
        appendBe(payload, grid ? 1 : 0, 2);
        appendBe(payload, 0, 2);
        appendBe(payload, 1, 2);
        appendBe(payload, grid ? 0 : tileOffset, 4);
        appendBe(payload, grid ? gridLength : tileLength, 4);
    }
    return isoFullBox("iloc", 1, 0, payload);
}

QByteArray hdlrBox()
{
    QByteArray payload(4, '\0');
    // Four zero bytes, handler pict, three reserved words, then the terminator of an empty name.
    payload.append("pict", 4).append(QByteArray(13, '\0'));
    return isoFullBox("hdlr", 0, 0, payload);
}

QByteArray pitmBox(quint32 item)
{
    QByteArray payload;
    appendBe(payload, item, 2);
    return isoFullBox("pitm", 0, 0, payload);
}

} // namespace

QByteArray repeatedTileGrid(const HevcCodedImage& tile, QSize tileSize, int columns, int rows)
{
    const auto tiles = quint32(columns * rows);
    const QSize output(columns * tileSize.width(), rows * tileSize.height());
    const QByteArray grid = gridDescriptor(columns, rows, output);
    const QByteArray head = hdlrBox() + pitmBox(tiles + 1) + iinfBox(tiles) + irefBox(tiles)
        + iprpBox(tile.hvcC, tileSize, output, tiles) + isoBox("idat", grid);
    const QByteArray ftyp = isoBox("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    // The iloc box's size does not depend on the offsets it holds.
    const int metaSize = 12 + head.size() + ilocBox(tiles, 0, 0, 0).size();
    // The 8 is mdat's own header. For 4 tiles, the iloc takes 12 + 2 + 2 + 5 × 16 = 96 bytes,
    // whatever offsets it holds.
    const auto tileOffset = quint32(ftyp.size() + metaSize + 8);
    const QByteArray iloc = ilocBox(tiles, tileOffset, quint32(tile.data.size()), quint32(grid.size()));
    // The box order must match the sum above: ftyp, then meta, then mdat.
    return ftyp + isoFullBox("meta", 0, 0, head + iloc) + isoBox("mdat", tile.data);
}
