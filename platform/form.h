#pragma once

#include "platform/controls.h"

#include <QMenuBar>

#include <functional>

/// Where a window first opens.
enum class StartUpPosition { SystemDefault, AsDesigned, CentreOfOwner, CentreOfScreen };

enum class WindowBorder { Sizable, SizableWithCloseOnly, FixedDialog };

enum class MousePointer { Default, Hourglass };

struct FormDesign {
    Twips clientArea;
    StartUpPosition position = StartUpPosition::CentreOfOwner;
    WindowBorder border = WindowBorder::Sizable;
    QColor back = SystemColour::grey;
};

/// A window whose controls keep their design places, whatever its size.
class Form : public QWidget, public Container {
    Q_OBJECT

public:
    Form(QWidget* owner, const FormDesign& design);

    QString Caption() const;
    void setCaption(const QString& caption);
    void setMousePointer(MousePointer pointer);

    /// Shows the window in front of the others, without blocking them.
    void present();

    /// Whether typed characters are reported through `characterTyped`.
    bool KeyPreview = false;

signals:
    void characterTyped(QChar character);
    void closed();

protected:
    /// The bar is made at the first call.
    QMenuBar* menuBar();

    static void setTabOrder(const QList<QWidget*>& controls);

    bool eventFilter(QObject* control, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void takeStartUpPlace();

    FormDesign design;
    QMenuBar* bar = nullptr;
};

/// A secondary window: loaded from its design by its first use, and unloaded when it is closed.
template <class Window>
class OnDemand {
public:
    /// `create` makes the window as a child of the one that holds this object.
    explicit OnDemand(std::function<Window*()> create) : create(std::move(create)) {}
    ~OnDemand() { delete window; }
    Q_DISABLE_COPY_MOVE(OnDemand)

    Window* operator->()
    {
        if (!window) {
            window = create();
            QObject::connect(
                window, &Form::closed, window, [this] { std::exchange(window, nullptr)->deleteLater(); },
                Qt::SingleShotConnection);
        }
        return window;
    }

    /// The window, or null while it is not loaded.
    Window* loaded() const { return window; }

    void unload()
    {
        if (window)
            window->close();
    }

private:
    std::function<Window*()> create;
    Window* window = nullptr;
};
