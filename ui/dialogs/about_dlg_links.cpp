/*
 * Fills the about box from the system information and the settings store, and builds its support
 * link and licence path from the interface language. languageCode turns layoutLanguage() into the
 * two-letter code that prefixes the per-language settings keys and names the licence document.
 * readSetting reopens the settings at g_state.settingsPath on every lookup. OpenLicense opens the
 * licence document beside the executable, and shows a message when there is none or it cannot be
 * opened.
 */
#include "about_dlg.h"

#include "engine/run/global_state.h"
#include "repair_finish_dialog.h"
#include "settings_store.h"
#include "system_info.h"
#include "url_open.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace {

// Two-letter code of the interface language in the about box's settings
// keys and licence document names.
QString languageCode()
{
    switch (layoutLanguage()) {
    case LayoutLanguage::German: return QStringLiteral("DE");
    case LayoutLanguage::French: return QStringLiteral("FR");
    case LayoutLanguage::Italian: return QStringLiteral("IT");
    case LayoutLanguage::Spanish: return QStringLiteral("ES");
    case LayoutLanguage::Chinese: return QStringLiteral("CN");
    case LayoutLanguage::Korean: return QStringLiteral("KO");
    case LayoutLanguage::Dutch: return QStringLiteral("DU");
    case LayoutLanguage::Brazil: return QStringLiteral("BR");
    case LayoutLanguage::Hindi: return QStringLiteral("HI");
    case LayoutLanguage::Japanese: return QStringLiteral("JA");
    case LayoutLanguage::English: break;
    }
    return QStringLiteral("EN");
}

// The licence document of the interface language, else the English one;
// empty when neither is there.
QString licenceDocument()
{
    const QString folder = QCoreApplication::applicationDirPath();
    // Tries the interface language first, then English. For French this is <app dir>/Eula_FR.pdf,
    // then <app dir>/Eula_EN.pdf.
    for (const QString& code : {languageCode(), QStringLiteral("EN")}) {
        const QString path = folder + QLatin1String("/Eula_") + code + QLatin1String(".pdf");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString readSetting(const QString& key)
{
    // A missing key yields an empty string, so callers test isEmpty() to spot an absent setting.
    return platform::openSettings(g_state.settingsPath)->value(key, QString()).toString();
}

} // namespace

void AboutDlg::ShowSystemInfo()
{
    const platform::SystemInfo system = platform::systemInfo();
    m_computerName = system.computerName;
    UserLabel->setText(m_computerName);

    QString rights = readSetting(QStringLiteral("CopyrightText"));
    if (rights.isEmpty())
        rights = tr("Copyright \u00a9 Velmora Data Recovery. All rights reserved.");
    label_12->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    label_12->setText(rights);

    OSLabel->setText(system.osName);
    VersionLabel->setText(system.osVersion);
}

void AboutDlg::SetSupportLink()
{
    const QString code = languageCode();
    // Keys sit under the language's group, for example "FR/SupportName" and "FR/SupportLink". A
    // missing value leaves that part of the anchor empty.
    const QString name = readSetting(code + QLatin1String("/SupportName"));
    const QString link = readSetting(code + QLatin1String("/SupportLink"));
    // The button shows a rich-text anchor. With external links turned on, Qt itself opens the link
    // when the text is clicked.
    SupportBtn->setText(QLatin1String("<a href=\"") + link + QLatin1String("\">") + name + QLatin1String("</a>"));
    SupportBtn->setOpenExternalLinks(true);
}

void AboutDlg::OpenLicense()
{
    const QString path = licenceDocument();
    // openUrl is only tried once a document was found. A missing document and a failed open both
    // end in the same message.
    if (!path.isEmpty() && platform::openUrl(QUrl::fromLocalFile(path)))
        return;
    ShowInformation(this, windowTitle(), tr("The licence document could not be opened."));
}

// The support button is hidden; the link text opens the support page.
void AboutDlg::OpenSupport() {}
