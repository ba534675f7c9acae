/*
 * Gives the program's controls their look and their response to mouse and keys. Label, Button,
 * Image and Frame paint themselves in place of Qt's style. Apart from Line, the constructors send
 * place and look through setUp, and colours are kept in the widget's palette, where Button and
 * Frame find them when they paint. Button and Image each keep a flag about the last press, which
 * decides what a later double click or release may do.
 */
#include "platform/controls.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr qreal cornerRadius = 4;
constexpr QMargins borderMargins{1, 1, 1, 1};
constexpr QMargins borderedTextMargins{4, 2, 3, 1};
constexpr QMargins buttonTextMargins{2, 2, 2, 2};

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Changes a copy, so that the other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setUp(QWidget* control, Twips place, const Look& look)
{
    control->setGeometry(place.pixels());
    control->setFont(look.font.toQt());
    // A colour left out of a Look is invalid, and the text then keeps its usual colour.
    if (look.text.isValid())
        setColour(control, QPalette::WindowText, look.text);
}

QColor colourOr(const QColor& colour, const QColor& usual)
{
    return colour.isValid() ? colour : usual;
}

/// The path of a pen of this width that stays just inside the box.
QRectF penPath(const QRect& box, qreal width)
{
    // A stroke spreads half its width to each side of its path. For a box 10 wide and a pen of 1,
    // the path runs from 0.5 to 9.5 and the ink from 0 to 10.
    return QRectF(box).adjusted(width / 2, width / 2, -width / 2, -width / 2);
}

void drawBorder(QPainter& painter, const QRect& box)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SystemColour::edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(penPath(box, 1));
}

} // namespace

void fillWith(QWidget* widget, const QColor& colour)
{
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

Label::Label(QWidget* parent, const QString& caption, Twips place, const Look& look)
    : QLabel(parent), border(look.border)
{
    setUp(this, place, look);
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAlignment(Qt::AlignTop | (look.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    // With neither colour nor border a label stays transparent. A border alone brings the usual
    // face colour.
    if (look.back.isValid() || border)
        fillWith(this, colourOr(look.back, SystemColour::face));
}

QRect Label::textBox() const
{
    // A bordered label of 100 by 30 keeps 93 by 27 for its text, starting at (4, 2).
    return border ? rect() - borderedTextMargins : rect();
}

FittedText Label::fittedCaption() const
{
    // Fitted anew at each call, so a change of text, font or size needs no extra step.
    return FittedText::fit(text(), font(), textBox().size(), static_cast<int>(alignment()));
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fittedCaption().draw(painter, textBox());
    if (border)
        drawBorder(painter, rect());
}

Button::Button(QWidget* parent, const QString& caption, Twips place, const Look& look) : QPushButton(caption, parent)
{
    setUp(this, place, look);
    setColour(this, QPalette::Button, colourOr(look.back, SystemColour::face));
    // Makes Qt repaint when the pointer enters or leaves, which the tint in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
}

void Button::setCaption(const QString& caption)
{
    // Qt takes a single ampersand for the mark of an access key, so "Salt & Pepper" is stored as
    // "Salt && Pepper".
    setText(QString(caption).replace("&", "&&"));
}

QString Button::Caption() const
{
    // Undoes the doubling. A designed caption such as "&Add Item" comes back with its mark.
    return text().replace("&&", "&");
}

// Moves the parent's inner box into the button's own coordinates and keeps the overlap. In a
// parent 100 wide, a button 30 wide at x = 80 gets a face 19 wide, which leaves a pixel for the
// parent's border.
QRect Button::faceBox() const
{
    // A button that juts out of its frame is drawn whole in the room that it has.
    return rect() & (parentWidget()->rect() - borderMargins).translated(-pos());
}

QRect Button::textBox() const
{
    return faceBox() - buttonTextMargins;
}

FittedText Button::fittedCaption() const
{
    // The mnemonic flag underlines the access key and turns a doubled ampersand back into one.
    return FittedText::fit(text(), font(), textBox().size(), int{Qt::AlignCenter} | Qt::TextShowMnemonic);
}

// Qt asks this on release too, and an answer of false means no click.
bool Button::hitButton(const QPoint& point) const
{
    // The clock can take a button away between the press and the release.
    return isVisible() && rect().contains(point);
}

void Button::mousePressEvent(QMouseEvent* event)
{
    pressedSinceShown = true;
    QPushButton::mousePressEvent(event);
}

// Qt's own handler treats a double click as another press, so quick clicks on a button that stays
// up all count.
void Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first half of a double click can bring up a button under the pointer. The second was not meant for it.
    if (pressedSinceShown)
        QPushButton::mouseDoubleClickEvent(event);
}

void Button::hideEvent(QHideEvent*)
{
    pressedSinceShown = false;
}

// Enter clicks as it goes down, and only once however long it is held. Space is left to Qt, which
// clicks when it is released.
void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void Button::paintEvent(QPaintEvent*)
{
    // Percentages as QColor takes them: 118 divides the brightness by 1.18, and 110 multiplies it
    // by 1.1.
    constexpr int pressedShade = 118;
    constexpr int hoverTint = 110;
    constexpr int rimShade = 108;
    constexpr qreal focusedEdge = 2;

    QColor face = palette().color(QPalette::Button);
    // Tested first, because a pressed button usually has the pointer over it as well.
    if (isDown())
        face = face.darker(pressedShade);
    else if (isEnabled() && underMouse())
        face = face.lighter(hoverTint);
    QLinearGradient shading(0, 0, 0, height());
    shading.setStops({{0, face.lighter(rimShade)}, {0.2, face}, {0.8, face}, {1, face.darker(rimShade)}});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal edge = hasFocus() ? focusedEdge : 1;
    painter.setPen(QPen(hasFocus() ? Qt::black : SystemColour::edge, edge));
    painter.setBrush(shading);
    painter.drawRoundedRect(penPath(faceBox(), edge), cornerRadius, cornerRadius);
    if (hasFocus()) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        // With an edge of 2 the black line covers pixels 0 to 2. This path is inset by 2.5, so the
        // white line, 1 wide, covers 2 to 3 and lies right inside the black.
        painter.drawRoundedRect(penPath(faceBox(), 2 * edge + 1), cornerRadius - 1, cornerRadius - 1);
    }

    painter.setPen(palette().color(QPalette::ButtonText));
    fittedCaption().draw(painter, textBox().translated(0, isDown() ? 1 : 0));
}

OptionButton::OptionButton(QWidget* parent, const QString& caption, Twips place) : QRadioButton(caption, parent)
{
    setUp(this, place, {});
}

void OptionButton::focusInEvent(QFocusEvent*)
{
    // Qt would take the rest of the group out of the tab order. The arrow keys select as they move, so Tab is the
    // only way to reach a far choice in a frame that closes at the first one.
    update();
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    if (!back && event->key() != Qt::Key_Down && event->key() != Qt::Key_Right) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Focus first, then the click. Qt's own order leaves the focus inside a frame that the click has closed.
    const auto group = parentWidget()->findChildren<OptionButton*>();
    // Adding the size less one steps back without going below zero. Among three options, Up from
    // index 0 gives 2, and Down from index 2 gives 0.
    OptionButton* neighbour = group[(group.indexOf(this) + (back ? group.size() - 1 : 1)) % group.size()];
    neighbour->setFocus(Qt::TabFocusReason);
    neighbour->click();
}

Image::Image(QWidget* parent, const QString& name, Twips place, const Look& look) : QLabel(parent), border(look.border)
{
    setUp(this, place, look);
    setAccessibleName(name);
}

void Image::setPicture(const ::Picture& newPicture)
{
    picture = newPicture;
    update();
}

void Image::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

void Image::mouseDoubleClickEvent(QMouseEvent*)
{
    // The first release has already sent the click, so the second one must find the flag clear.
    pressed = false;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared whatever the outcome, so one press gives at most one click. Letting go
    // outside the image cancels it.
    if (std::exchange(pressed, false) && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Asks for the size in device pixels, so that the picture stays sharp on dense screens: 145 by
    // 129 at a ratio of 2 asks for 290 by 258.
    painter.drawPixmap(rect(), picture.stretchedTo(size() * devicePixelRatio()));
    if (border)
        drawBorder(painter, rect());
}

Frame::Frame(QWidget* parent, const QString& caption, Twips place, const Look& look)
    : QGroupBox(caption, parent), Container(this)
{
    setUp(this, place, look);
    fillWith(this, colourOr(look.back, SystemColour::grey));
}

void Frame::makeDraggable()
{
    // A child of the frame's parent, since a child of the frame would be clipped at its edges.
    outline = new QFrame(parentWidget());
    outline->setObjectName("dragOutline");
    outline->setFrameStyle(int{QFrame::Box} | QFrame::Plain);
    outline->setLineWidth(2);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->hide();
}

void Frame::mousePressEvent(QMouseEvent* event)
{
    grip = event->position().toPoint();
    // A press that a child control ignores is passed on to the frame, so childAt keeps it from
    // starting a drag.
    if (outline && event->button() == Qt::LeftButton && !childAt(grip)) {
        outline->setGeometry(geometry());
        outline->raise();
        outline->show();
    }
}

void Frame::mouseMoveEvent(QMouseEvent* event)
{
    // The frame stays put, so its position is a fixed origin. With the frame at (50, 40), a grip
    // at (10, 5) and the pointer at (30, 25), the outline goes to (70, 60).
    if (outline)
        outline->move(pos() + event->position().toPoint() - grip);
}

void Frame::mouseReleaseEvent(QMouseEvent*)
{
    if (outline)
        outline->hide();
}

// The outline is a sibling, so it would stay on the screen if the frame were hidden during a drag.
void Frame::hideEvent(QHideEvent*)
{
    if (outline)
        outline->hide();
}

void Frame::paintEvent(QPaintEvent*)
{
    constexpr int captionIndent = 8;
    constexpr int captionPadding = 3;
    constexpr int ruleInset = 3;
    constexpr int ruleShade = 150;

    QPainter painter(this);
    const QColor back = palette().color(QPalette::Window);
    if (!title().isEmpty()) {
        const QRect caption(captionIndent, 1, fontMetrics().horizontalAdvance(title()) + 2 * captionPadding,
                            fontMetrics().height());
        // The top of the rule runs through the middle of the caption.
        const QRect rule = rect() - QMargins(ruleInset, caption.center().y(), ruleInset, ruleInset);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(back.darker(ruleShade));
        painter.drawRoundedRect(penPath(rule, 1), cornerRadius, cornerRadius);
        // Comes after the rule, to break it where the caption goes.
        painter.fillRect(caption, back);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
    drawBorder(painter, rect());
}

Line::Line(QWidget* parent, Twips place, int thickness, const QColor& colour) : QWidget(parent)
{
    const QRect path = place.pixels();
    // The thickness is centred on the path: 3 pixels at y = 100 cover rows 99 to 101.
    if (place.height == 0)
        setGeometry(path.x(), path.y() - thickness / 2, path.width(), thickness);
    else
        setGeometry(path.x() - thickness / 2, path.y(), thickness, path.height());
    fillWith(this, colour);
}

LockedTextBox::LockedTextBox(QWidget* parent, const QString& text, Twips place, const Look& look)
    : QLineEdit(text, parent)
{
    // Five digits need the whole width of the one such box there is.
    constexpr int reclaimedMargin = -2;
    setUp(this, place, look);
    // Base is the role with which a line edit fills its box.
    setColour(this, QPalette::Base, look.back);
    // Negative margins widen the room for text by 2 pixels on each side.
    setTextMargins(reclaimedMargin, 0, reclaimedMargin, 0);
    setAlignment(Qt::AlignCenter);
    setReadOnly(true);
}
