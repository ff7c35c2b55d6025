/*
 * Shows the bundled handbook in a window of its own, and the About box. The constructor builds the
 * window and loads the page for the interface's language; ShowWithFont then sets the font, sizes
 * the window on its first call and brings it to the front. The constructor asks for no deletion on
 * close, so closing hides the window and it can be shown again.
 */
#include "Handbook.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

// Qt::Window makes it a separate window although it has a parent; the owner still destroys it.
THandbook::THandbook(QWidget* owner) : QWidget(owner, Qt::Window), text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHandbook"));
    setWindowTitle(tr("Handbook"));
    text->setObjectName(QStringLiteral("txtHandbook"));
    text->setAccessibleName(tr("Handbook"));
    // Its own links only; the project's address opens in the desktop's browser.
    text->setOpenExternalLinks(true);
    // Source() gives a path such as ":/handbook/handbook_en.html", the form QFile takes. With
    // "qrc" in front it becomes the URL the browser needs.
    text->setSource(QUrl(QStringLiteral("qrc") + Source()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* about = buttons->addButton(tr("About Tarnwick"), QDialogButtonBox::HelpRole);
    about->setObjectName(QStringLiteral("btnAbout"));
    connect(about, &QPushButton::clicked, this, [this] { ShowAbout(this); });
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

QString THandbook::Source()
{
    //: The handbook's file in this language: handbook_de.html for German.
    const QString translated = QStringLiteral(":/handbook/") + tr("handbook_en.html");
    // The name comes from a translation, so it may point to a page that is not in the resources;
    // the English one then stands in.
    return QFile::exists(translated) ? translated : QStringLiteral(":/handbook/handbook_en.html");
}

void THandbook::keyPressEvent(QKeyEvent* event)
{
    // The text browser leaves Escape to its window (and takes Alt+Left and Alt+Right itself).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void THandbook::SetTextFont(const QFont& font)
{
    setFont(font);
    text->document()->setDefaultFont(font);
}

void THandbook::ShowWithFont(const QFont& font)
{
    SetTextFont(font);
    // Done once, so a size the user gives the window later survives the next call, even with
    // another font.
    if (!sized) {
        // About eighty characters a line, and most of the screen's height.
        sized = true;
        // The owner's screen is used because this window has not been placed yet.
        const QRect screen = (parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen())
                                     ->availableGeometry();
        // An average character of 7 pixels gives 7 * 80 + 60 = 620, cut to the screen's width
        // where that is less.
        const int width = std::min(screen.width(), QFontMetrics(font).averageCharWidth() * 80 + 60);
        resize(width, screen.height() * 4 / 5);
    }
    show();
    // show() does nothing for a window that is already open, perhaps behind others, so it is
    // raised and activated too.
    raise();
    activateWindow();
    text->setFocus();
}

void ShowAbout(QWidget* parent)
{
    // On the heap, because show() below returns at once and the box must outlive this function. It
    // deletes itself when closed, and each call makes a new one.
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("boxAbout"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(THandbook::tr("About Tarnwick"));
    box->setIconPixmap(QPixmap(QStringLiteral(":/icons/tarnwick-64.png")));
    box->setTextFormat(Qt::RichText);
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    const QString address = QStringLiteral("https://tarnwick.org");
    // One arg() call fills all the places in a single pass, so a percent sign inside a value is
    // not taken for a place. The address fills both %4.
    box->setText(QStringLiteral("<h3>Tarnwick %1</h3><p>%2</p><p>%3</p><p><a href=\"%4\">%4</a></p><p>%5</p>")
                         .arg(QStringLiteral(TARNWICK_VERSION),
                              THandbook::tr("Watch a backtracking search place queens or rooks on a chessboard."),
                              THandbook::tr("Free software under the GNU General Public License, version 3 or "
                                            "later."),
                              address, THandbook::tr("Built with Qt %1.").arg(QString::fromLatin1(qVersion()))));
    box->setModal(false);
    box->show();
}
