#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>

class FileWindow;

// What a damaged HEIC file still holds of its own item description, and
// where metadata blocks show by their own headers, from one scan of the
// file. Nothing inside a padding box (free or skip) counts: what lies there
// is no part of the photo.
struct SurvivingDescription {
    quint32 primary = 0; // the item its pitm box names; 0 when lost
    // Its first whole, well-formed iinf, iloc and iref boxes; empty when lost.
    QByteArray iinf;
    QByteArray iloc;
    QByteArray iref;
    // Positions of "Exif\0\0" markers followed by a TIFF header, and of the
    // starts of XMP packets ("<?xpacket begin" or a bare "<x:xmpmeta").
    QVector<quint32> exifMarkers;
    QVector<quint32> xmpStarts;

    // The item entries and their locations both survive: the file itself
    // says which items it holds and where.
    bool itemsDescribed() const { return !iinf.isEmpty() && !iloc.isEmpty(); }
};

// None on a stop, which `stopRequested` is asked for before each block of
// the scan and each box it reads.
std::optional<SurvivingDescription> readSurvivingDescription(FileWindow& damaged,
                                                             const std::function<bool()>& stopRequested);

// The items of a whole iref box with a reference of that type to `target`,
// in the box's order.
QVector<quint32> itemsReferringTo(const QByteArray& iref, const char* type, quint32 target);

// An item entry of an iinf box: its item, type and, for a "mime" item, its
// content type.
struct ItemEntry {
    quint32 id = 0;
    QByteArray type;
    QByteArray contentType;
};

// The entries (infe boxes of version 2 or 3) of a whole iinf box, in order.
QVector<ItemEntry> itemEntries(const QByteArray& iinf);
