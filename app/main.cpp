/*
 * Starts the application: it reads the scale setting and sets scaling before the application
 * object exists, then applies language and options. It refuses to run twice, clears folders left
 * by earlier runs, shows the main window centred, and starts a hidden update check before entering
 * the event loop.
 */
#include "browse_repair_dlg.h"
#include "engine/run/global_state.h"
#include "font_substitutes.h"
#include "q_check_update.h"
#include "single_instance.h"
#include "startup.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // The scale step below opens this settings path, so it must be set first.
    g_state.settingsPath = QString::fromLatin1(kSettingsPath);
    PrepareStartScale();

    // Qt reads this attribute only before the QApplication is built, so it must stay above the
    // application's construction.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    QCoreApplication::processEvents();
    ApplyStartSettings();

    platform::SingleInstanceGuard guard;
    if (!guard.acquire(QString::fromLatin1(kInstanceKey))) {
        QMessageBox::information(nullptr, QStringLiteral("Pictavo"), QObject::tr("Pictavo already running."),
                                 QMessageBox::Ok);
        // Exits before any leftover folder is touched, so the running instance keeps its files.
        std::exit(0);
    }
    RemoveLeftoversOfEarlierRuns();
    qDebug() << "Application started successfully.";

    auto* window = new BrowseRepairDlg(nullptr);
    CenterOnDesktop(window);
    window->show();

    // One silent update check, started here and carried on by the event
    // loop: it speaks only when a newer version is offered.
    auto* startupCheck = new QCheckUpdate(window);
    startupCheck->hide();
    return QApplication::exec();
}
