/*
 * Turns the board on show into a picture, for the clipboard or for a file, through two actions
 * that belong to the window. Both handlers stop where there is no board yet, and have the run
 * paint before the board is read. Copying is then done at once, while saving goes through a dialog
 * for the name, kind and width before the picture is written. The status bar tells of success, a
 * message box of a failed save.
 */
#include "BoardPictureActions.h"

#include "BoardArea.h"
#include "BoardPicture.h"
#include "ErrorReport.h"
#include "LastFolder.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "StatusBar.h"
#include "VisualBoard.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
TBoardPictureActions::TBoardPictureActions(QWidget& window, TSearchRun& run, const TBoardArea& area,
                                           TPanelStatusBar& statusBar, TLastFolder& folder)
    : QObject(&window), window(window), run(run), area(area), statusBar(statusBar), folder(folder)
{
    // The window's keys wherever the focus is in it, and the board's context menu.
    copyBoard = new QAction(tr("&Copy Board as Picture"), this);
    copyBoard->setObjectName(QStringLiteral("actCopyBoard"));
    copyBoard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyBoard, &QAction::triggered, this, Guarded(this, &TBoardPictureActions::CopyBoard));
    saveBoard = new QAction(tr("Save &Board As..."), this);
    saveBoard->setObjectName(QStringLiteral("actSaveBoard"));
    saveBoard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveBoard, &QAction::triggered, this, Guarded(this, &TBoardPictureActions::SaveBoardAs));
    window.addActions({copyBoard, saveBoard});
}

void TBoardPictureActions::CopyBoard()
{
    if (!area.Board())
        return;
    // The picture takes the squares as drawn at the last frame, so what the run has still to draw
    // must be painted first or the copy would lag behind it.
    run.PaintNow();
    // The window's pixel ratio keeps the copy as sharp as the screen: at a ratio of 2, a board 400
    // wide gives an image of 800 pixels.
    QGuiApplication::clipboard()->setImage(
            BoardPicture::Image(*area.Board(), window.devicePixelRatioF(), area.DrawsQueens()));
    statusBar.SayForAWhile(BoardCopiedText());
}

void TBoardPictureActions::SaveBoardAs()
{
    const TVisualBoard* board = area.Board();
    if (!board)
        return;
    run.PaintNow();
    // Goes into the suggested file name, counted from 1; without a value the name is made from the
    // size and piece kind alone.
    const auto solution = run.BoardHoldsRun()
                                  ? BoardPicture::ShownSolution(*board, run.Record().SolutionsKept())
                                  : std::nullopt;
    const bool queens = area.DrawsQueens();
    const QString png = tr("PNG image (*.png)");
    const QString name = BoardPictureName(board->RowCount(), queens, solution) + QStringLiteral(".png");
    QFileDialog dialog(&window, tr("Save Board As"), QDir(folder.Folder()).filePath(name),
                       png + QStringLiteral(";;") + tr("SVG drawing (*.svg)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The picture's width under the file's name: as the board is shown, or larger for a slide or
    // a poster. Qt's own dialog, which takes a row of the program's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* width = new QSpinBox(&dialog);
    width->setObjectName(QStringLiteral("spnPictureWidth"));
    // The least width is 16, or the board's own where that is smaller: a board 12 pixels wide gets
    // 12 to 8192, as a fixed 16 would raise the value set next.
    width->setRange(std::min(BoardPicture::ShownWidth(*board), 16), 8192);
    width->setValue(BoardPicture::ShownWidth(*board));
    width->setSuffix(tr(" pixels", "the width of the board's picture"));
    width->setAccessibleName(tr("Picture width"));
    auto* widthLabel = new QLabel(tr("Picture wi&dth:"), &dialog);
    widthLabel->setBuddy(width);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Taken once, before anything is added: the label makes the grid a row longer, and asking
        // again would put the box a row below it.
        const int row = grid->rowCount();
        grid->addWidget(widthLabel, row, 0);
        grid->addWidget(width, row, 1, Qt::AlignLeft);
    }
    // A name typed without an ending takes that of the kind chosen.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, png](const QString& filter) {
        dialog.setDefaultSuffix(filter == png ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The board may have been rebuilt while the dialog was open.
    if (!area.Board())
        return;
    QString path = dialog.selectedFiles().constFirst();
    // Remembered once the dialog is accepted, even if the user then declines to replace a file or
    // the writing fails.
    folder.Used(QFileInfo(path).absolutePath());
    // Another ending counts as one too: "board.v2" stays as typed and is written as PNG, as is
    // every name that doesn't end in ".svg".
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog asked about the name as typed, not about the one with its ending.
        path += u'.' + dialog.defaultSuffix();
        if (QFileInfo::exists(path) &&
            QMessageBox::question(&window, tr("Save Board As"),
                                  tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName())) !=
                    QMessageBox::Yes)
            return;
    }
    // Asks the area for the board again, because a rebuild during the dialog destroys the one
    // `board` points to.
    if (const QString error = BoardPicture::Save(*area.Board(), path, width->value(), queens); !error.isEmpty())
        QMessageBox::warning(&window, tr("Save Board As"), error);
    else
        statusBar.SayForAWhile(BoardSavedText(QFileInfo(path).fileName()));
}
