/*
 * Checks the repair window's results page after a real repair run. init writes four JPEG fixtures
 * into a temporary folder, builds a fresh window and repairs them. Each test then drives the tree
 * by emitting its itemClicked signal or by clicking boxes. The tests cover how the preview pane
 * fits pictures, row expansion, the tristate select-all box and the save button it enables, the
 * thumbnail filter, and the placeholder after a cancelled advanced repair. cleanup drops the
 * window, so every test function starts from a new run.
 */
#include "browse_repair_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "exif_fixture.h"
#include "jpeg_fixture.h"
#include "mainwindow_run.h"
#include "my_tree_widget.h"
#include "repair_tree_columns.h"
#include "temp_file.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainwindowrun;

// The results page after a real run over: cam.jpg, a 640 x 480 photo with a
// 160 x 120 thumbnail; small.jpg, 300 x 200; bad.jpg, which fails; tall.jpg,
// a 300 x 700 portrait photo.
class RepairResultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void preview_data();
    void preview();
    void clickTogglesExpansion();
    void clickUpdatesSelectAll();
    void selectAllBox();
    void showThumbnailBox();
    void placeholderBackAfterCancelledAdvancedRepair();

private:
    // The tests read top-level rows in the order the files are repaired: 0 is cam, 1 is small, 2
    // is bad and 3 is tall.
    QTreeWidgetItem* fileRow(int index) const { return m_window->m_repairTree->topLevelItem(index); }
    QList<QTreeWidgetItem*> outputs() const
    {
        // These are the output rows that carry a box: cam's photo and thumbnail, small's photo and
        // tall's photo. bad.jpg has no outputs, so index 1 is cam's thumbnail.
        return {fileRow(0)->child(0), fileRow(0)->child(1), fileRow(1)->child(0), fileRow(3)->child(0)};
    }

    QTemporaryDir m_dir;
    // init rebuilds it and cleanup drops it for each test function.
    std::unique_ptr<BrowseRepairDlg> m_window;
};

void RepairResultsTest::init()
{
    setInterfaceLanguage(LayoutLanguage::English);
    // Cleared before each run so that a stop request left in the global state cannot cut this
    // repair short.
    g_state.stopRequested = 0;
    QVERIFY(writeFileBytes(m_dir.filePath("cam.jpg"),
                           fixture::withExifThumbnail(fixture::realJpeg(640, 480), fixture::realJpeg(160, 120))));
    QVERIFY(writeFileBytes(m_dir.filePath("small.jpg"), fixture::realJpeg(300, 200)));
    // These bytes have no JPEG structure, so this file's repair fails.
    QVERIFY(writeFileBytes(m_dir.filePath("bad.jpg"), QByteArray(3000, 'x')));
    QVERIFY(writeFileBytes(m_dir.filePath("tall.jpg"), fixture::realJpeg(300, 700)));
    m_window = makeWindow();
    QVERIFY(repairFiles(*m_window, m_dir.path(), {"cam.jpg", "small.jpg", "bad.jpg", "tall.jpg"}));
    // cam.jpg yields two outputs, the photo and its EXIF thumbnail, while small.jpg yields one.
    QCOMPARE(fileRow(0)->childCount(), 2);
    QCOMPARE(fileRow(1)->childCount(), 1);
    QCOMPARE(fileRow(2)->text(ColStatus), QStringLiteral("2"));
}

void RepairResultsTest::cleanup()
{
    m_window.reset();
}

void RepairResultsTest::preview_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("output");
    QTest::addColumn<QSize>("shown"); // invalid: the placeholder instead
    // The pane is 420 x 310. A 640 x 480 picture is bound by height: 640 * 310 / 480 = 413.3, so
    // it shows at 413 x 310.
    QTest::newRow("large output fitted") << 0 << 0 << QSize(413, 310);
    // A 300 x 700 picture scales by 310 / 700, which gives 132.9 wide; the expected width is 132.
    QTest::newRow("portrait output fitted") << 3 << 0 << QSize(132, 310);
    // Pictures that already fit, such as 160 x 120 and 300 x 200, are not enlarged.
    QTest::newRow("thumbnail at its size") << 0 << 1 << QSize(160, 120);
    QTest::newRow("small output at its size") << 1 << 0 << QSize(300, 200);
    // An output of -1 clicks the file row itself rather than one of its outputs.
    QTest::newRow("repaired file row") << 0 << -1 << QSize();
    QTest::newRow("failed file row") << 2 << -1 << QSize();
}

void RepairResultsTest::preview()
{
    QFETCH(int, file);
    QFETCH(int, output);
    QFETCH(QSize, shown);
    QTreeWidgetItem* row = output < 0 ? fileRow(file) : fileRow(file)->child(output);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Emitting the signal runs the window's click handling without a simulated mouse press.
    emit m_window->m_repairTree->itemClicked(row, 0);

    // A file row has no picture, so only the placeholder label must be visible.
    if (!shown.isValid()) {
        QVERIFY(!m_window->Preview_Label->isHidden());
        return;
    }
    QVERIFY(m_window->Preview_Label->isHidden());
    QVERIFY(!m_window->graphicsView->isHidden());
    QCOMPARE(m_window->graphicsView->size(), QSize(420, 310));
    QGraphicsScene* scene = m_window->graphicsView->scene();
    QVERIFY(scene);
    QCOMPARE(scene->items().size(), 1);
    auto* picture = qgraphicsitem_cast<QGraphicsPixmapItem*>(scene->items().first());
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), shown);
    // The picture keeps its proportions inside the pane: the view scales
    // both ways alike and shows the whole picture.
    const QTransform transform = m_window->graphicsView->transform();
    QVERIFY2(qFuzzyCompare(transform.m11(), transform.m22()),
             qPrintable(QStringLiteral("scaled %1 x %2").arg(transform.m11()).arg(transform.m22())));
    const QRect drawn = m_window->graphicsView->mapFromScene(picture->sceneBoundingRect()).boundingRect();
    // One pixel of slack on each side absorbs rounding when the scene rectangle is mapped to view
    // pixels.
    QVERIFY(m_window->graphicsView->viewport()->rect().adjusted(-1, -1, 1, 1).contains(drawn));
}

void RepairResultsTest::clickTogglesExpansion()
{
    QTreeWidgetItem* row = fileRow(0);
    QVERIFY(row->isExpanded());
    // The row starts expanded, and a click on either column toggles it.
    emit m_window->m_repairTree->itemClicked(row, 1);
    QVERIFY(!row->isExpanded());
    emit m_window->m_repairTree->itemClicked(row, 0);
    QVERIFY(row->isExpanded());
}

// The box follows the rows that have a box: every output ticked is fully
// checked, whatever the failed file row (which has none) says.
void RepairResultsTest::clickUpdatesSelectAll()
{
    emit m_window->m_repairTree->itemClicked(fileRow(1)->child(0), 0);
    QCOMPARE(m_window->checkBox1_2->checkState(), Qt::Checked);
    QVERIFY(m_window->SaveRepairBtn->isEnabled());

    // Unticking only the thumbnail leaves three of the four outputs ticked, which the box shows as
    // partial.
    outputs()[1]->setCheckState(ColName, Qt::Unchecked);
    emit m_window->m_repairTree->itemClicked(fileRow(1)->child(0), 0);
    QCOMPARE(m_window->checkBox1_2->checkState(), Qt::PartiallyChecked);

    for (QTreeWidgetItem* output : outputs())
        output->setCheckState(ColName, Qt::Unchecked);
    emit m_window->m_repairTree->itemClicked(fileRow(1)->child(0), 0);
    QCOMPARE(m_window->checkBox1_2->checkState(), Qt::Unchecked);
    // With nothing ticked there is nothing to save.
    QVERIFY(!m_window->SaveRepairBtn->isEnabled());
}

// From the partly checked state a click checks everything; the next one
// unchecks everything. Failed and repaired file rows never get a box.
void RepairResultsTest::selectAllBox()
{
    const QList<QTreeWidgetItem*> outputs = this->outputs();
    outputs[1]->setCheckState(ColName, Qt::Unchecked);
    emit m_window->m_repairTree->itemClicked(outputs[0], 0);
    QCOMPARE(m_window->checkBox1_2->checkState(), Qt::PartiallyChecked);

    // A user click from the partial state must not cycle back into partial, so the box leaves
    // tristate mode and lands on Checked.
    m_window->checkBox1_2->click();
    QVERIFY(!m_window->checkBox1_2->isTristate());
    QCOMPARE(m_window->checkBox1_2->checkState(), Qt::Checked);
    for (QTreeWidgetItem* output : outputs)
        QCOMPARE(output->checkState(ColName), Qt::Checked);
    QVERIFY(m_window->SaveRepairBtn->isEnabled());

    m_window->checkBox1_2->click();
    for (QTreeWidgetItem* output : outputs)
        QCOMPARE(output->checkState(ColName), Qt::Unchecked);
    // Row 0 is a repaired file row and row 2 is the failed one; the select-all box gives neither
    // of them check-state data.
    for (int file : {0, 2})
        QVERIFY(!fileRow(file)->data(ColName, Qt::CheckStateRole).isValid());
    QVERIFY(!m_window->SaveRepairBtn->isEnabled());
}

void RepairResultsTest::showThumbnailBox()
{
    QVERIFY(m_window->ThumbChkbx->isChecked());
    // Unticking hides only the thumbnail output; cam's photo and small's photo stay visible.
    m_window->ThumbChkbx->click();
    QVERIFY(!fileRow(0)->child(0)->isHidden());
    QVERIFY(fileRow(0)->child(1)->isHidden());
    QVERIFY(!fileRow(1)->child(0)->isHidden());

    // Ticking the box again brings the thumbnail back.
    m_window->ThumbChkbx->click();
    QVERIFY(!fileRow(0)->child(1)->isHidden());
}

// The advanced repair cancelled from its first dialog leaves no blank
// preview pane: the placeholder is back.
void RepairResultsTest::placeholderBackAfterCancelledAdvancedRepair()
{
    // Showing an output first hides the placeholder, so the test can then see it return.
    emit m_window->m_repairTree->itemClicked(fileRow(0)->child(0), 0);
    QVERIFY(m_window->Preview_Label->isHidden());
    // Registers a handler for the modal dialog that the advanced repair opens; the handler presses
    // the dialog's button named cancle.
    whenModal([](QWidget* modal) {
        QVERIFY(modal);
        modal->findChild<QPushButton*>(QStringLiteral("cancle"))->click();
    });
    // The slot is invoked by name, with the button id stored on the failed file row.
    QMetaObject::invokeMethod(m_window.get(), "OnClickAddReference", Q_ARG(uint, fileRow(2)->text(ColButtonId).toUInt()));
    QVERIFY(!m_window->Preview_Label->isHidden());
    QVERIFY(m_window->graphicsView->isHidden());
    // The placeholder carries a picture, not an empty label.
    QVERIFY(!m_window->Preview_Label->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(RepairResultsTest)
#include "tst_repair_run_results.moc"
