/*
 * Helpers shared by the frameless windows: centring a widget on a rectangle, and dragging a window
 * by its top strip. On a left-button press beginStripDrag sets the shared g_dragging flag only
 * when the press falls in the strip, and records the cursor's offset from the window's corner.
 * followStripDrag moves the window while the flag and the left button hold, and endStripDrag
 * clears the flag on release.
 */
#include "window_frame.h"

#include "dialog_look.h"
#include "engine/run/global_state.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

bool g_dragging = false;

void CenterWidgetOnRect(QWidget* widget, const QRect& rect)
{
    // Example: a 200-wide widget on a 500-wide rectangle at x 100 goes to x (500 - 200) / 2 + 100
    // = 250.
    const int x = (rect.width() - widget->width()) / 2 + rect.x();
    const int y = (rect.height() - widget->height()) / 2 + rect.y();
    widget->move(x, y);
}

QRect titleStripRect(int stripWidth)
{
    const float scale = g_state.uiScale;
    return QRect(0, 0, scaledLength(stripWidth, scale), scaledLength(30, scale));
}

bool isInTitleStrip(const QPoint& point, int stripWidth)
{
    return titleStripRect(stripWidth).contains(point);
}

void beginStripDrag(QWidget* window, const QMouseEvent* event, int stripWidth, QPoint& dragOffset)
{
    if (event->button() != Qt::LeftButton)
        return;
    g_dragging = false;
    if (isInTitleStrip(event->pos(), stripWidth)) {
        g_dragging = true;
        // The offset keeps the grabbed point under the cursor while the window moves.
        dragOffset = event->globalPos() - window->frameGeometry().topLeft();
    }
}

void followStripDrag(QWidget* window, QMouseEvent* event, const QPoint& dragOffset)
{
    if (g_dragging && (event->buttons() & Qt::LeftButton)) {
        window->move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void endStripDrag()
{
    g_dragging = false;
}

void swallowWindowKey(QKeyEvent* event)
{
    // Escape is ignored so it travels on to the parent; every other key is accepted and goes no
    // further.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
