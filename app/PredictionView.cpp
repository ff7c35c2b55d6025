/*
 * Asks the learner where the search goes next and shows the question, the verdict and the score in
 * a panel under the board. Squares chosen and row numbers typed on the board go to the run as
 * answers. Nothing is written to the labels at that point: the run's signals lead back to its
 * account, from which the texts are made. The panel's height is then measured from sample texts as
 * well as shown ones.
 */
#include "PredictionView.h"

#include "BoardArea.h"
#include "ErrorReport.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "StatusBar.h"
#include "VisualBoard.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TPredictionView::TPredictionView(QMainWindow& window, TBoardArea& area, TSearchRun& run, TPanelStatusBar& statusBar)
    : QObject(&window), area(area), run(run), panel(new QScrollArea), question(new QLabel),
      verdict(new QLabel), score(new QLabel)
{
    panel->setObjectName(QStringLiteral("pnlPrediction"));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setWidgetResizable(true);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel takes no focus, so the keyboard stays with the board, where row numbers are typed.
    panel->setFocusPolicy(Qt::NoFocus);
    auto* texts = new QWidget;
    question->setObjectName(QStringLiteral("lblQuestion"));
    verdict->setObjectName(QStringLiteral("lblVerdict"));
    score->setObjectName(QStringLiteral("lblScore"));
    auto* layout = new QVBoxLayout(texts);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (QLabel* label : {question, verdict, score}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        // Ignored across, so a long text wraps at the panel's width instead of asking for a wider
        // pane.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label);
    }
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    layout->addStretch(1);
    panel->setWidget(texts);
    // Hidden explicitly, as ShowAccount and FitHeight go by isHidden(), which does not depend on
    // whether the window itself is shown yet.
    panel->hide();
    area.PlaceUnderBoard(*panel);

    auto* predict = new QAction(tr("Predict the Next Step"), this);
    predict->setObjectName(QStringLiteral("actPredict"));
    predict->setCheckable(true);
    predict->setShortcut(Qt::Key_F4);
    // Added to the window too, so that F4 works wherever the focus is in it.
    window.addAction(predict);
    connect(predict, &QAction::triggered, &run, Guarded([&run, &statusBar, predict] {
        run.SetOption(&RunOptions::predict, predict->isChecked());
        statusBar.SayForAWhile(predict->isChecked() ? tr("Predicting the next step: on") : tr("Predicting the next step: off"));
    }));
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    menuActions << separator << predict;

    connect(&run, &TSearchRun::shownChanged, this, &TPredictionView::ShowAccount);
    connect(&run, &TSearchRun::optionChanged, this, &TPredictionView::ShowAccount);
    connect(&area, &TBoardArea::boardBuilt, this, &TPredictionView::FollowBoard);
    connect(&area, &TBoardArea::resized, this, &TPredictionView::FitHeight);
}

void TPredictionView::FollowBoard()
{
    // A square chosen answers the question asked; with none, it only moves the cursor.
    connect(area.Board(), &TVisualBoard::squareChosen, &run,
            [this](int row, int column) { Guarded([&] { run.Answer(row, column); })(); });
    area.Board()->installEventFilter(this);
}

// Digits gather in typedRow. On a board of 20, 1 waits, as 10 to 19 may follow, and 3 answers at
// once, as 30 is off the board; on a board of 8 every valid digit answers at once. Rows are typed
// from 1 and passed on from 0.
bool TPredictionView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != area.Board())
        return QObject::eventFilter(watched, event);
    const RunAccount& shown = run.Account();
    if (!shown.question || shown.question->ask != Prediction::Ask::Row) {
        typedRow = 0;
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int n = shown.boardSize;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && key->modifiers() == Qt::NoModifier) {
        const int typed = typedRow * 10 + (key->key() - Qt::Key_0);
        // A leading 0 or a number past the last row starts over: 1 then 5 on a board of 12 leaves
        // nothing typed. The key is still consumed.
        typedRow = typed >= 1 && typed <= n ? typed : 0;
        // A number that no further digit keeps on the board is the answer.
        if (typedRow > 0 && typedRow * 10 > n)
            Guarded([this] { run.Answer(std::exchange(typedRow, 0) - 1, 0); })();
        return true;
    }
    if (enter && typedRow > 0) {
        // The exchange empties typedRow before the run takes the answer, so the next question
        // starts without old digits.
        Guarded([this] { run.Answer(std::exchange(typedRow, 0) - 1, 0); })();
        return true;
    }
    // Other keys, and Enter with no digits typed, go on to the board.
    return false;
}

void TPredictionView::ShowAccount()
{
    const RunAccount& shown = run.Account();
    const bool on = run.Options().predict;
    const QString asked = shown.question ? QuestionText(*shown.question, shown.boardSize)
                          : on           ? tr("Press Play: before each step the search asks where it goes.")
                                         : QString();
    const QString judged = shown.verdict ? VerdictText(*shown.verdict) : QString();
    const QString kept = shown.score.asked > 0 ? ScoreText(shown.score) : QString();
    // Measured again only where a text or the panel's showing changed, not at every account.
    bool changed = panel->isHidden() == on;
    for (const auto& [label, text] : {std::pair{question, asked}, {verdict, judged}, {score, kept}}) {
        if (label->text() != text) {
            label->setText(text);
            changed = true;
        }
    }
    if (!changed)
        return;
    // Before FitHeight, which does nothing for a hidden panel.
    panel->setVisible(on);
    FitHeight();
}

void TPredictionView::FitHeight()
{
    if (panel->isHidden())
        return;
    const QLayout& texts = *panel->widget()->layout();
    const QMargins margins = texts.contentsMargins();
    const int width = std::max(1, area.Width() - margins.left() - margins.right());
    const auto high = [width](const QLabel& label, const QString& text) {
        return QFontMetrics(label.font()).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
    };
    // The longest question and verdict, and the texts shown now.
    const Prediction::Question row{Prediction::Ask::Row, Prediction::Reason::RowAbove, 18, -1, 19};
    const Prediction::Question square{Prediction::Ask::Square, Prediction::Reason::AfterSolution, 19, 18};
    const int questionHeight =
            std::max({high(*question, QuestionText(row, 20)), high(*question, QuestionText(square, 20)),
                      high(*question, question->text())});
    int verdictHeight = high(*verdict, verdict->text());
    // Relies on the reasons being numbered without gaps between these two; one outside them is
    // measured only while its verdict is shown.
    for (auto reason = int(Prediction::Reason::FirstSquare); reason <= int(Prediction::Reason::BackPastSetRows); ++reason) {
        const Prediction::Question asked{Prediction::Ask::Square, Prediction::Reason(reason), 19, 18};
        verdictHeight = std::max(verdictHeight, high(*verdict, VerdictText({asked, 19, 19, false})));
    }
    const int scoreHeight = high(*score, ScoreText({100000, 100000}));
    const int whole = questionHeight + verdictHeight + scoreHeight + 2 * texts.spacing() + margins.top() + margins.bottom();
    // In a pane 600 high, texts of 150 get 150 and texts of 260 get 200. In one 90 high, three
    // verdict lines outweigh the third of 30.
    const int height = std::min(whole, std::max(area.Height() / 3, 3 * QFontMetrics(verdict->font()).lineSpacing()));
    // setFixedHeight also sets the minimum, so this compares with the height last set and tells
    // the area only of a real change.
    if (panel->minimumHeight() == height)
        return;
    panel->setFixedHeight(height);
    area.ViewHeightChanged();
}
