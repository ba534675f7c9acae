#pragma once

#include "platform/fitted_text.h"
#include "platform/picture.h"
#include "platform/theme.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

/// How a control differs from the usual look of its kind.
struct Look {
    Font font = {};
    QColor back = {};
    QColor text = {};
    bool centred = false;
    bool border = false;
};

inline constexpr Look bordered{.border = true};

/// Something that holds controls: a window or a frame. A control lies above those added before it.
class Container {
public:
    template <class Control, class... Design>
    Control* add(Design&&... design)
    {
        auto* control = new Control(surface, std::forward<Design>(design)...);
        // Lets the window see to the focus when the control goes.
        control->installEventFilter(surface->window());
        return control;
    }

protected:
    explicit Container(QWidget* surface) : surface(surface) {}

    QWidget* const surface;
};

/// Text that is shown as it stands, fitted to its box.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget* parent, const QString& caption, Twips place, const Look& look = {});

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setNumber(int number) { setNum(number); }

    FittedText fittedCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textBox() const;

    bool border;
};

/// A push button that Enter presses as well as Space.
class Button : public QPushButton {
    Q_OBJECT

public:
    /// An ampersand in the design's caption marks the access key.
    Button(QWidget* parent, const QString& caption, Twips place, const Look& look = {});

    /// A caption set while the program runs is shown as it stands, and has no access key.
    void setCaption(const QString& caption);
    QString Caption() const;

    FittedText fittedCaption() const;

protected:
    bool hitButton(const QPoint& point) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect faceBox() const;
    QRect textBox() const;

    bool pressedSinceShown = false;
};

/// One choice among those of its frame. `click()` selects it from code, just as the player would.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(QWidget* parent, const QString& caption, Twips place);

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// A picture stretched over a box.
class Image : public QLabel {
    Q_OBJECT

public:
    /// `name` is what a screen reader calls it.
    Image(QWidget* parent, const QString& name, Twips place, const Look& look = {});

    const ::Picture& Picture() const { return picture; }
    void setPicture(const ::Picture& newPicture);

    QString Tag;

signals:
    /// A double click is one click.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ::Picture picture;
    bool border;
    bool pressed = false;
};

/// An opaque panel with a caption, which holds other controls.
class Frame : public QGroupBox, public Container {
    Q_OBJECT

public:
    Frame(QWidget* parent, const QString& caption, Twips place, const Look& look = {});

    /// Lets the mouse drag an outline of the frame about. The frame itself stays where it is.
    void makeDraggable();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* outline = nullptr;
    QPoint grip;
};

/// A horizontal or vertical rule. Its place has no height or no width; its thickness is in pixels.
class Line : public QWidget {
    Q_OBJECT

public:
    Line(QWidget* parent, Twips place, int thickness, const QColor& colour);
};

/// A text box that the player can read and copy from, but not edit.
class LockedTextBox : public QLineEdit {
    Q_OBJECT

public:
    LockedTextBox(QWidget* parent, const QString& text, Twips place, const Look& look);
};

/// Fills a widget, and the controls on it that have no colour of their own, with a colour.
void fillWith(QWidget* widget, const QColor& colour);
