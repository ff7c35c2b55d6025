#pragma once

#include <QWidget>

class QTextBrowser;

// The handbook in the program's language, in a window of its own beside the main window (not a
// web browser): its contents' links, Alt+Left back after one, Escape to close. F1 shows it again,
// raised, where it was left.
class THandbook : public QWidget {
    Q_OBJECT

public:
    // A window of its own, owned by `owner`, which it stays beside.
    explicit THandbook(QWidget* owner);

    // The handbook's file in the language installed, English where the language has none.
    static QString Source();

    // Shown, raised and given the keys; its text in `font` (the main window's text size).
    void ShowWithFont(const QFont& font);
    void SetTextFont(const QFont& font);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* text;
    bool sized = false;  // sized for the screen when first shown, then as the user left it
};

// The program's version, licence and address, in a box of its own, not modal (the run goes on
// behind it); it closes and deletes itself.
void ShowAbout(QWidget* parent);
