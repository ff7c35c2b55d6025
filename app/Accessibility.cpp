/*
 * Gives Qt's accessibility layer custom interfaces for some of the window's widgets.
 * InstallAccessibleInterfaces registers a list of factories, and Qt offers them an object when it
 * needs an interface for it. The two factories defined here recognise their widgets by type and
 * object name, so renaming a widget silently returns it to Qt's stock interface. The interfaces
 * keep no state of their own: each query reads the live widget.
 */
#include "Accessibility.h"

#include "Announcer.h"

#include "BoardAccessible.h"
#include "LogViewAccessible.h"
#include "PlacementChart.h"
#include "ProgressBar.h"
#include "RunOptions.h"
#include "RunTexts.h"
#include "SearchMapAccessible.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSlider>

namespace {

bool IsRunButton(const QObject* object)
{
    const QString name = object->objectName();
    return name == QLatin1String("btnPlay") || name == QLatin1String("btnPause") || name == QLatin1String("btnStop");
}

QAccessibleInterface* RunButtonFactory(const QString&, QObject* object)
{
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && IsRunButton(button))
        return new TRunButtonAccessible(button);
    // Null means "not mine": Qt goes on to the other factories and then to its built-in
    // interfaces.
    return nullptr;
}

// The speed slider as a screen reader should say it: its delay in words ("half a second"), not the
// number of its position. Screen readers read a slider's value from its value interface, as a
// bare number: the slider has none, and its value is the words.
class SpeedSliderAccessible : public QAccessibleWidget {
public:
    explicit SpeedSliderAccessible(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            // A negative value turns into a huge unsigned number, so the one bounds check below
            // catches both ends and yields an empty string.
            const auto position = std::size_t(static_cast<QSlider*>(widget())->value());
            return position < speedDelays.size() ? DelayText(speedDelays[position]) : QString();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* SpeedSliderFactory(const QString&, QObject* object)
{
    auto* slider = qobject_cast<QSlider*>(object);
    if (slider && slider->objectName() == QLatin1String("barDelay"))
        return new SpeedSliderAccessible(slider);
    return nullptr;
}

}  // namespace

TRunButtonAccessible::TRunButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton* TRunButtonAccessible::Button() const
{
    // The constructor accepts nothing but a QAbstractButton, so the cast needs no check.
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::State TRunButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isChecked();
    return state;
}

QString TRunButtonAccessible::text(QAccessible::Text t) const
{
    // Screen readers say a push button's pressed state nowhere, but they read its description.
    const QString text = QAccessibleWidget::text(t);
    // A checked button whose description is "Start" reads "Pressed; Start"; with no description,
    // just "Pressed".
    if (t == QAccessible::Description && Button()->isChecked())
        return text.isEmpty() ? QCoreApplication::translate("TRunButtonAccessible", "Pressed")
                              : QCoreApplication::translate("TRunButtonAccessible", "Pressed; %1").arg(text);
    return text;
}

QStringList TRunButtonAccessible::actionNames() const
{
    // Replaces the inherited list, so pressing is the one action offered; doAction must accept the
    // same name.
    return {pressAction()};
}

void TRunButtonAccessible::doAction(const QString& actionName)
{
    // Goes through click(), so the button's signals fire as they do for the mouse. Other action
    // names are ignored.
    if (actionName == pressAction() && Button()->isEnabled())
        Button()->click();
}

void InstallAccessibleInterfaces()
{
    static bool installed = false;
    // Later calls return here, so calling this again is harmless.
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&RunButtonFactory);
    QAccessible::installFactory(&BoardAccessibleFactory);
    QAccessible::installFactory(&LogViewAccessibleFactory);
    QAccessible::installFactory(&AnnouncerAccessibleFactory);
    QAccessible::installFactory(&SearchMapAccessibleFactory);
    QAccessible::installFactory(&ProgressBarAccessibleFactory);
    QAccessible::installFactory(&SpeedSliderFactory);
    QAccessible::installFactory(&PlacementChartAccessibleFactory);
}
