/*
 * Look helpers shared by the dialogs: style constants, fonts, the image folder for
 * g_state.uiScale, and the layout of widgets from per-language DialogLayout tables scaled by that
 * factor. Style sheets are written against the 96-DPI resource folder, and imageStyle rewrites
 * them to the 120- or 144-DPI folder. The image resources are registered on the first
 * imageSetFolder call. layoutLanguage turns g_state's language flags into the one language that
 * the layout tables and texts are keyed on.
 */
#include "dialog_look.h"

#include "engine/run/global_state.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>

// Resource registration must sit outside any namespace.
static void registerImageSets()
{
    // Registers the three image sets, one per DPI folder.
    Q_INIT_RESOURCE(dpi96);
    Q_INIT_RESOURCE(dpi120);
    Q_INIT_RESOURCE(dpi144);
}

namespace {

const QString kStyleFolder96 = QStringLiteral(":/images/96-DPI/");

} // namespace

const char* const kPanelStyle = "background-color: rgb(249,249,249);";
const char* const kWhiteStyle = "background-color:white;";
const char* const kTitleIconStyle = "border-image:url(:/images/96-DPI/16.png);";

QString imageSetFolder(float scale)
{
    // The image sets live in a static library; make sure they are linked
    // in and registered before anyone asks for them.
    static const bool registered = (registerImageSets(), true);
    Q_UNUSED(registered);

    // Exact comparisons: only 1.0 and 1.25 match those folders, and 1.5 or more gives 144-DPI. Any
    // other scale, such as 1.1, gives an empty folder, and applyImageStyle then leaves the
    // widget's sheet untouched.
    if (scale == 1.0f)
        return kStyleFolder96;
    if (scale == 1.25f)
        return QStringLiteral(":/images/120-DPI/");
    if (scale >= 1.5f)
        return QStringLiteral(":/images/144-DPI/");
    return QString();
}

QString imageStyle(const QString& sheetFor96Dpi)
{
    const QString folder = imageSetFolder(g_state.uiScale);
    if (folder.isEmpty())
        return QString();
    QString sheet = sheetFor96Dpi;
    // Every occurrence of the 96-DPI folder is replaced, so a sheet with several states, such as
    // normal and pressed, moves as a whole.
    return sheet.replace(kStyleFolder96, folder);
}

void applyImageStyle(QWidget* widget, const QString& sheetFor96Dpi)
{
    const QString sheet = imageStyle(sheetFor96Dpi);
    if (!sheet.isEmpty())
        widget->setStyleSheet(sheet);
}

int scaledLength(int length, float scale)
{
    // The product is truncated toward zero, for example 101 × 1.25 = 126.25, which gives 126.
    return static_cast<int>(static_cast<float>(length) * scale);
}

QRect scaledRect(const QRect& rect, float scale)
{
    // Each part is scaled on its own, so the right edge can differ by a pixel from scaling x +
    // width.
    return QRect(scaledLength(rect.x(), scale), scaledLength(rect.y(), scale),
                 scaledLength(rect.width(), scale), scaledLength(rect.height(), scale));
}

LayoutLanguage layoutLanguage()
{
    // The first flag set in this order wins. Its entries bind to g_state's fields by reference, so
    // each call reads the current flags, and English is chosen when none is set.
    const struct {
        const qint32& flag;
        LayoutLanguage language;
    } order[] = {
        {g_state.langGerman, LayoutLanguage::German},   {g_state.langFrench, LayoutLanguage::French},
        {g_state.langItalian, LayoutLanguage::Italian}, {g_state.langSpanish, LayoutLanguage::Spanish},
        {g_state.langChinese, LayoutLanguage::Chinese}, {g_state.langJapanese, LayoutLanguage::Japanese},
        {g_state.langKorean, LayoutLanguage::Korean},   {g_state.langDutch, LayoutLanguage::Dutch},
        {g_state.langBrazil, LayoutLanguage::Brazil},   {g_state.langHindi, LayoutLanguage::Hindi},
    };
    for (const auto& entry : order) {
        if (entry.flag)
            return entry.language;
    }
    return LayoutLanguage::English;
}

void applyDialogLayout(QDialog* dialog, const DialogLayout& layout)
{
    const float scale = g_state.uiScale;
    dialog->setFixedSize(scaledLength(layout.size.width(), scale),
                         scaledLength(layout.size.height(), scale));
    for (const WidgetRect& entry : layout.widgets) {
        auto* widget = dialog->findChild<QWidget*>(QLatin1String(entry.objectName));
        // Entries whose object name matches no child of the dialog are skipped.
        if (!widget)
            continue;
        const QRect rect = scaledRect(entry.rect, scale);
        widget->setGeometry(rect);
        // Fixing the size keeps layouts and size hints from resizing the widget away from the
        // table.
        widget->setFixedSize(rect.size());
        widget->move(rect.topLeft());
    }
}

QFont headerFont()
{
    QFont font(QStringLiteral("Segoe UI Semibold"), 10);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    return font;
}

QFont bodyFont()
{
    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setWeight(QFont::Normal);
    return font;
}

void showPictureFitted(QLabel* label, const QPixmap& picture)
{
    const QSize room = label->contentsRect().size();
    // A picture that fits is shown at its own size and never enlarged. A larger one is shrunk to
    // the label, keeping its aspect ratio.
    if (picture.width() <= room.width() && picture.height() <= room.height())
        label->setPixmap(picture);
    else
        label->setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void applyHeaderLook(QLabel* header, const QString& title)
{
    header->setStyleSheet(QLatin1String(kWhiteStyle));
    header->setFont(headerFont());
    header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    header->setText(title);
}
