/*
 * Builds a frameless About window with its own title bar. The constructor loads the form, applies
 * the language geometry, builds the title row and stacks it above a two-column content grid on
 * MainFrame. BuildTitleBar must run before the last step because it creates m_titleLayout. A left
 * press inside the title strip starts a drag that mouse moves follow until release. A language
 * change translates the form again and reapplies the geometry.
 */
#include "about_dlg.h"

#include "about_dlg_layout.h"
#include "engine/run/global_state.h"
#include "keyboard_answers.h"
#include "window_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

// A file-level flag shared by every AboutDlg instance; it is true only between a left press in the
// title strip and the next release.
bool g_aboutDragging = false;

namespace {

const int kStripWidth = 602;

// QString::arg fills all three %1 placeholders with the same file, so the normal, hover and
// pressed states show one image.
const char* const kButtonImageStyle =
    "QPushButton{border-image: url(:/images/96-DPI/%1)}"
    "QPushButton:hover { border-image: url(:/images/96-DPI/%1)}"
    "QPushButton:pressed { border-image: url(:/images/96-DPI/%1);}";

// Returns a newly allocated grid with no margins or spacing; it belongs to whichever layout or
// widget it is then added to.
QGridLayout* tightGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// Works on a copy and returns it: text is black when the window is active or inactive, and grey
// (120,120,120) when disabled.
QPalette blackTextPalette(QPalette palette)
{
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return palette;
}

// Returns a null pixmap when the scale has no image-set folder.
QPixmap imageOfSet(const char* name)
{
    const QString folder = imageSetFolder(g_state.uiScale);
    return folder.isEmpty() ? QPixmap() : QPixmap(folder + QLatin1String(name));
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent), m_dragOffset(0, 0)
{
    setupUi(this);
    SupportBtn->show();
    SupportLinkBtn->hide();
    SetLanguageGeometry();
    BuildTitleBar();

    m_contentLayout = tightGrid();
    QGridLayout* pictureColumn = tightGrid();
    pictureColumn->addWidget(LabelPixmap, 0, 0);
    QGridLayout* panelColumn = tightGrid();
    panelColumn->addWidget(frame, 0, 0);
    m_contentLayout->addLayout(pictureColumn, 0, 0);
    m_contentLayout->addLayout(panelColumn, 0, 1);

    SetDpiImages();
    SetSupportLink();
    connect(LicenseButton, SIGNAL(clicked()), this, SLOT(OpenLicense()));
    connect(SupportLinkBtn, SIGNAL(clicked()), this, SLOT(OpenSupport()));
    setKeyboardAnswers(this, CloseButton, nullptr, {CloseButton, LicenseButton, SupportLinkBtn});
    keepFocusOnClick(LicenseButton);
    keepFocusOnClick(SupportLinkBtn);

    // Without the system frame there is no native title bar to drag, which is why the mouse
    // handlers below move the window themselves.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Pictavo"));

    m_mainLayout = tightGrid();
    m_mainLayout->addLayout(m_titleLayout, 0, 0);
    m_mainLayout->addLayout(m_contentLayout, 1, 0);
    MainFrame->setLayout(m_mainLayout);
}

AboutDlg::~AboutDlg() = default;

void AboutDlg::BuildTitleBar()
{
    const float scale = g_state.uiScale;
    m_pPixmapLabel->setPixmap(imageOfSet("16.png"));

    // Equal cells left and right of the caption keep it centred.
    const int sideWidth = int(15 * scale + 16 * scale);
    // The spacer fills column 0, and column 2 is held at the same minimum width. At scale 1.5 that
    // width is int(22.5 + 24) = 46 pixels.
    auto* spacer = new QLabel(MainFrame);
    spacer->setFixedSize(sideWidth, scaledLength(30, scale));

    m_titleLabel = new QLabel(MainFrame);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_titleLabel->setFixedHeight(scaledLength(30, scale));
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_titleLabel->setText(tr("About"));
    m_titleLabel->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10));
    m_titleLabel->setPalette(blackTextPalette(m_titleLabel->palette()));

    auto* rule = new QLabel(MainFrame);
    // The rule is one pixel high, and scaled contents stretch the line image across whatever width
    // the layout gives it.
    rule->setFixedHeight(1);
    rule->setScaledContents(true);
    rule->setPixmap(imageOfSet("img_Line.png"));

    QGridLayout* row = tightGrid();
    row->addWidget(spacer, 0, 0);
    row->addWidget(m_titleLabel, 0, 1);
    row->setColumnStretch(1, 1);
    row->setColumnMinimumWidth(2, sideWidth);
    row->setColumnStretch(2, 0);

    QGridLayout* ruleRow = tightGrid();
    ruleRow->addWidget(rule, 0, 0);
    m_titleLayout = tightGrid();
    m_titleLayout->addLayout(row, 0, 0);
    m_titleLayout->addLayout(ruleRow, 1, 0);
}

void AboutDlg::SetDpiImages()
{
    const QString folder = imageSetFolder(g_state.uiScale);
    // With no image set, the button style sheets are cleared and the pixmaps keep whatever they
    // held before.
    if (folder.isEmpty()) {
        CloseButton->setStyleSheet(QString());
        LicenseButton->setStyleSheet(QString());
        return;
    }
    LabelPixmap->setPixmap(imageOfSet("About small.png"));
    line1->setPixmap(imageOfSet("img_Dot.png"));
    line2->setPixmap(imageOfSet("img_Dot.png"));
    const QString buttonStyle = QString::fromLatin1(kButtonImageStyle);
    CloseButton->setStyleSheet(imageStyle(buttonStyle.arg(QLatin1String("img_MediumButton.png"))));
    LicenseButton->setStyleSheet(imageStyle(buttonStyle.arg(QLatin1String("img_BigButtonActive.png"))));
}

// Runs from the constructor and again on every language change; it lays the widgets out for the
// current language, restores black text and refreshes the system information last.
void AboutDlg::SetLanguageGeometry()
{
    m_geometry = aboutLayout(layoutLanguage());
    applyDialogLayout(this, m_geometry);
    placeSectionRules({label_20, label_16}, {line1, line2}, g_state.uiScale);
    for (QLabel* text : {label_18, label_20, label_7, label_21, label_6, label_17, label_19, UserLabel, label_16,
                         label_22, OSLabel, label_15, VersionLabel, label_12})
        text->setPalette(blackTextPalette(text->palette()));
    ShowSystemInfo();
}

bool AboutDlg::IsInTitleBar(const QPoint& pos) const
{
    return isInTitleStrip(pos, kStripWidth);
}

void AboutDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Cleared on every left press, so a press outside the strip can never continue an earlier
        // drag.
        g_aboutDragging = false;
        if (IsInTitleBar(event->pos())) {
            g_aboutDragging = true;
            // The offset from the frame's top-left corner to the cursor keeps the cursor at the
            // same point of the window while it moves.
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        }
    }
    QWidget::mousePressEvent(event);
}

void AboutDlg::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (g_aboutDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void AboutDlg::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    g_aboutDragging = false;
}

void AboutDlg::changeEvent(QEvent* event)
{
    // retranslateUi runs first; the title and the user name (m_computerName) are then set again,
    // and the geometry is reapplied for the new language.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        m_titleLabel->setText(tr("About"));
        UserLabel->setText(m_computerName);
        SetLanguageGeometry();
    }
    QWidget::changeEvent(event);
}
