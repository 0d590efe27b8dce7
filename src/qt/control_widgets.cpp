/*
 * Mirrors the window's typed-into and picked-from controls as Qt widgets laid over the painted
 * window, and keeps the two in step both ways. sync walks the window's controls, calls create for
 * each widget kind (and the HTML view) that has no live widget yet, then has syncOne copy
 * geometry, clipping, visibility, font, chrome scale, colours and the kind's own state into it
 * with signals blocked, so nothing echoes back to the game. The other way, each widget's signals
 * call into Stage as typing, picking or clicking, and the event filter forwards focus changes and
 * hover. entries_ and byWidget_ map controls to widgets and back, including a combo's inner line
 * edit. ChromeStyle enlarges the widgets' own marks by a factor that scaleChrome stores on each
 * widget.
 */
#include "qt/control_widgets.h"

#include "qt/colours.h"
#include "qt/control_painter.h"
#include "qt/font_map.h"
#include "qt/page_view.h"
#include "qt/picture_source.h"
#include "qt/stage.h"
#include "qt/window_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QStringList>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>

namespace rondor::qt {

namespace {

// A button's caption that does not fit on one line breaks at its blanks, line
// after line, as a tall narrow button shows a word spelt downwards.
QString wrappedCaption(const QString& caption, const QFontMetrics& fm, int width) {
    // Trimmed so that edge blanks alone never force a wrap; a zero or negative width means no room
    // is known, and the caption is left as it is.
    if (width <= 0 || fm.horizontalAdvance(caption.trimmed()) <= width) return caption;
    // SkipEmptyParts keeps runs of blanks from making empty words.
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Letters set apart are a word spelt downwards: one a line.
    if (std::all_of(words.begin(), words.end(), [](const QString& w) { return w.size() == 1; }))
        return words.join(QLatin1Char('\n'));
    // Greedy fill: a word that would push the line past `width` starts a new line, but the first
    // word on a line is always kept, so a word wider than the button stays whole. With a width
    // that fits only "Nouvelle", "Nouvelle partie" becomes "Nouvelle\npartie".
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line built is flushed here, since the loop only flushes a line when the next word
    // overflows it.
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

// An empty tip gives an empty string, which shows no tooltip. Otherwise the text is escaped so
// that its own angle brackets show as written, and the pre white-space keeps its blanks and line
// breaks without rewrapping.
QString tipText(const std::string& tip) {
    if (tip.empty()) return {};
    return QStringLiteral("<p style='white-space:pre'>%1</p>")
        .arg(QString::fromStdString(tip).toHtmlEscaped());
}

QStringList itemList(const Control& c) {
    QStringList out;
    out.reserve(int(c.items().size()));
    for (const std::string& s : c.items())
        out << QString::fromStdString(s);
    return out;
}

// Any alignment other than Right or Center reads as left; the single line is always centred
// vertically.
Qt::Alignment lineAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Each widget kind reads its colours from different palette roles, so the roles set depend on the
// kind. The palette is only replaced when it differs, which avoids palette-change events on every
// sync.
void setColours(QWidget* w, const Control& c) {
    QPalette pal = w->palette();
    const QColor back = toQColor(c.backColor());
    const QColor fore = toQColor(c.foreColor());
    switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Text, fore);
        break;
    case ControlKind::Button:
        pal.setColor(QPalette::Button, back);
        pal.setColor(QPalette::ButtonText, fore);
        break;
    default:
        // Check and option boxes fill with their background role (the button colour).
        pal.setColor(w->backgroundRole(), back);
        pal.setColor(QPalette::WindowText, fore);
        // A transparent background turns off auto-fill, so the painted window shows through around
        // the mark and caption.
        if (w->autoFillBackground() != !c.backTransparent()) w->setAutoFillBackground(!c.backTransparent());
        break;
    }
    if (pal != w->palette()) w->setPalette(pal);
}

// The widgets' own marks (check marks, option dots, scroll bars, the combo's
// arrow) grow with the stage like everything else. The factor (1 at 800 × 600)
// is kept on the control's widget; its scroll bars look it up through their parents.
constexpr const char* chromeFactor = "rondorChromeFactor";

// The first widget up the parent chain that carries the property decides, which is how a scroll
// bar finds its list box's factor. The result is never below 0.25, and it is 1 when no widget has
// the property.
double chromeFactorOf(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(chromeFactor);
        if (v.isValid()) return std::max(0.25, v.toDouble());
    }
    return 1;
}

// Wraps a fresh instance of the application's current style, so widgets keep the native look apart
// from the metrics scaled below.
class ChromeStyle : public QProxyStyle {
  public:
    ChromeStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    // Only the scroll bar's breadth, its smallest slider, and the check box and option button
    // marks scale. For example, a 13-pixel indicator at factor 1.5 becomes lround(19.5) = 20.
    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const override {
        const int base = QProxyStyle::pixelMetric(m, option, w);
        switch (m) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return int(std::lround(base * chromeFactorOf(w)));
        default:
            return base;
        }
    }

    // Widens the combo's arrow leftwards by the arrow's width times (factor − 1) and shrinks the
    // edit field on its right by the same amount, so the two stay side by side. For example, a
    // 20-pixel arrow at factor 2 grows by 20 to 40 pixels. A factor below 1 narrows it instead.
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* option, SubControl sc,
                         const QWidget* w) const override {
        QRect r = QProxyStyle::subControlRect(cc, option, sc, w);
        if (cc != CC_ComboBox || (sc != SC_ComboBoxArrow && sc != SC_ComboBoxEditField)) return r;
        const QRect arrow = QProxyStyle::subControlRect(cc, option, SC_ComboBoxArrow, w);
        const int grow = int(std::lround(arrow.width() * (chromeFactorOf(w) - 1)));
        if (sc == SC_ComboBoxArrow) return r.adjusted(-grow, 0, 0, 0);
        return r.adjusted(0, 0, -grow, 0);
    }
};

// One shared style, made on first use and parented to the application so it is deleted with it.
// The QPointer turns null if it is deleted, and a new one is then made.
QStyle* chromeStyle() {
    static QPointer<ChromeStyle> style;
    if (!style) {
        style = new ChromeStyle;
        style->setParent(qApp);
    }
    return style;
}

// An unchanged factor (within 1e-6) returns early, so a sync does not reset the style and geometry
// each time. Scroll areas also hand the style to their two scroll bars, which find the factor
// through their parents. updateGeometry lets layouts pick up the new size hints.
void scaleChrome(QWidget* w, double factor) {
    const QVariant old = w->property(chromeFactor);
    if (old.isValid() && std::abs(old.toDouble() - factor) < 1e-6) return;
    w->setProperty(chromeFactor, factor);
    QList<QWidget*> parts{w};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        parts << area->verticalScrollBar() << area->horizontalScrollBar();
    for (QWidget* part : parts) {
        part->setStyle(chromeStyle());
        part->updateGeometry();
    }
}

} // namespace

ControlWidgets::ControlWidgets(Stage& stage, WindowView& view) : stage_(stage), view_(view) {}

ControlWidgets::~ControlWidgets() = default;

// The view can lose its window while widgets and queued signals still exist; every signal handler
// and the event filter check this before reaching the stage.
bool ControlWidgets::alive() const {
    return view_.window() != nullptr;
}

// QPointer::data() is null once the widget has been destroyed, so a deleted widget reads as
// missing and sync makes a new one.
QWidget* ControlWidgets::widgetFor(const Control& c) const {
    auto it = entries_.find(&c);
    return it == entries_.end() ? nullptr : it->second.widget.data();
}

Control* ControlWidgets::controlOf(QObject* watched) const {
    auto it = byWidget_.find(watched);
    return it == byWidget_.end() ? nullptr : it->second;
}

// Widgets are children of the view, which deletes them. Each connection uses the widget as its
// context, so it ends with the widget. The lambdas keep a raw pointer to the control. Kinds
// without a widget return null, and sync skips them.
QWidget* ControlWidgets::create(Control& c) {
    Control* control = &c;
    QWidget* w = nullptr;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(&view_);
        // Every keystroke, paste or input-method commit goes to the game as
        // the new text, the way the console types it.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, control](const QString& text) {
            if (alive()) stage_.typeText(*control, text);
        });
        w = edit;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(&view_);
        // Editable with NoInsert: what is typed never becomes a new item, so the item list only
        // ever comes from the model.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo, &QComboBox::activated, combo, [this, control](int index) {
            if (alive()) stage_.pickItem(*control, index);
        });
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [this, control](const QString& text) {
                             if (alive()) stage_.typeText(*control, text);
                         });
        // The inner line edit takes focus itself, so it is mapped to the same control and
        // filtered, letting its FocusIn reach the game as focus on the combo.
        byWidget_[combo->lineEdit()] = control;
        combo->lineEdit()->installEventFilter(this);
        w = combo;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(&view_);
        QObject::connect(list, &QListWidget::currentRowChanged, list, [this, control](int row) {
            if (alive()) stage_.pickItem(*control, row);
        });
        w = list;
        break;
    }
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(&view_);
        QObject::connect(check, &QCheckBox::clicked, check, [this, control] {
            if (alive()) stage_.click(*control);
        });
        w = check;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(&view_);
        // The game groups options by container; the model clears the others.
        option->setAutoExclusive(false);
        QObject::connect(option, &QRadioButton::clicked, option, [this, control] {
            if (alive()) stage_.click(*control);
        });
        w = option;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(&view_);
        // Keeps the button from turning into a dialog's default button when it takes focus.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [this, control] {
            if (alive()) stage_.click(*control);
        });
        w = button;
        break;
    }
    case ControlKind::HtmlView:
        // Only the game's own pages, from the pages folder beside the program.
        w = new PageView(programPagesFolder(), &view_);
        break;
    default:
        return nullptr;
    }
    w->setObjectName(QString::fromStdString(c.fullName()));
    w->installEventFilter(this);
    // Mouse tracking makes MouseMove arrive with no button held, for the hover forwarding in
    // eventFilter.
    w->setMouseTracking(true);
    byWidget_[w] = control;
    // Overwrites any entry whose widget was destroyed.
    entries_[control] = Entry{control, w};
    return w;
}

void ControlWidgets::sync() {
    Window* win = view_.window();
    if (!win) return;
    for (const auto& owned : win->controls()) {
        Control& c = *owned;
        // The HTML view is let through explicitly, alongside the widget kinds.
        if (!isWidgetKind(c.kind()) && c.kind() != ControlKind::HtmlView) continue;
        QWidget* w = widgetFor(c);
        if (!w) w = create(c);
        if (w) syncOne(c, w);
    }
    // Runs after every widget has been made and shown, because syncFocus only focuses visible
    // widgets.
    syncFocus();
}

void ControlWidgets::syncOne(Control& c, QWidget* w) {
    const TwipsMapping m = view_.clientMapping();
    const QRect g = m.wholeRect(c.absoluteRect());
    if (w->geometry() != g) w->setGeometry(g);
    // The clip starts as the view's rectangle and is cut by every enclosing container in turn, and
    // the mask is given in the widget's own coordinates. For example, a widget at (100,100) 50×20
    // in a frame ending at x = 120 gets the mask (0,0) 20×20.
    if (c.container()) {
        // Inside a frame or picture box: only the part within every container shows.
        QRectF clip = QRectF(view_.rect());
        for (const Control* box = c.container(); box; box = box->container())
            clip = clip.intersected(m.rect(box->absoluteRect()));
        const QRect inside = clip.toAlignedRect().intersected(g);
        if (inside != g)
            w->setMask(QRegion(inside.translated(-g.topLeft())));
        else if (!w->mask().isEmpty())
            w->clearMask();
    }
    // A control whose rectangle maps to an empty one is hidden too. isVisibleTo asks about the
    // widget relative to the view, so the check holds while the view itself is hidden.
    const bool show = c.shown() && !g.isEmpty();
    if (w->isVisibleTo(&view_) != show) w->setVisible(show);
    const bool enabled = c.effectivelyEnabled() && c.window().enabled();
    if (w->isEnabled() != enabled) w->setEnabled(enabled);

    // The control's font at the stage's scale, as a fractional size.
    QFont font = skinFont(c.font(), 12);
    const double px = std::max(1.0, m.length(c.font().size * 20));
    font.setPointSizeF(px * 72.0 / std::max(1, w->logicalDpiY()));
    if (w->font() != font) w->setFont(font);
    // A mapping scale of 1/15 pixel per twip gives factor 1.
    scaleChrome(w, m.scale * 15);
    const QString tip = tipText(c.toolTip());
    if (w->toolTip() != tip) w->setToolTip(tip);
    setColours(w, c);

    // Setters such as setCurrentRow emit signals that would reach the stage as the person's input;
    // blocking them keeps the model's own changes from echoing back. The combo's inner edit has
    // its own blocker below.
    const QSignalBlocker block(w);
    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(w);
        const QString text = QString::fromStdString(c.text());
        if (edit->text() != text) edit->setText(text);
        syncSelection(c, edit);
        // Setters that repaint even when nothing changes are only called on a change.
        const int maxLength = c.maxLength() > 0 ? c.maxLength() : 32767;
        if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
        if (edit->alignment() != lineAlignment(c.alignment()))
            edit->setAlignment(lineAlignment(c.alignment()));
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        const QSignalBlocker blockEdit(combo->lineEdit());
        const QStringList items = itemList(c);
        QStringList current;
        for (int i = 0; i < combo->count(); ++i)
            current << combo->itemText(i);
        // The list is rebuilt only when an item differs, which leaves an open popup and the
        // current item alone otherwise.
        if (current != items) {
            combo->clear();
            combo->addItems(items);
        }
        // An index of -1 clears the current item. The edit text is set after the index because
        // changing the index rewrites the edit text with the item's text.
        if (combo->currentIndex() != c.listIndex()) combo->setCurrentIndex(c.listIndex());
        const QString text = QString::fromStdString(c.text());
        if (combo->currentText() != text) combo->setEditText(text);
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        const QStringList items = itemList(c);
        bool same = list->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = list->item(i)->text() == items[i];
        if (!same) {
            list->clear();
            list->addItems(items);
        }
        // setCurrentRow(-1) leaves no row current.
        if (list->currentRow() != c.listIndex()) list->setCurrentRow(c.listIndex());
        break;
    }
    case ControlKind::CheckBox: {
        auto* check = static_cast<QCheckBox*>(w);
        const QString caption = QString::fromStdString(c.caption());
        if (check->text() != caption) check->setText(caption);
        // Value 1 is checked, 2 is partly checked, and any other value is unchecked. Tristate is
        // switched on before a partial state is set.
        const Qt::CheckState state = c.value() == 1   ? Qt::Checked
                                     : c.value() == 2 ? Qt::PartiallyChecked
                                                      : Qt::Unchecked;
        if (state == Qt::PartiallyChecked) check->setTristate(true);
        if (check->checkState() != state) check->setCheckState(state);
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = static_cast<QRadioButton*>(w);
        const QString caption = QString::fromStdString(c.caption());
        if (option->text() != caption) option->setText(caption);
        // Any non-zero value checks the option.
        if (option->isChecked() != (c.value() != 0)) option->setChecked(c.value() != 0);
        // Right alignment puts the button on the right of its caption.
        const Qt::LayoutDirection side = c.alignment() == Alignment::Right ? Qt::RightToLeft : Qt::LeftToRight;
        if (option->layoutDirection() != side) option->setLayoutDirection(side);
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(w);
        // Rewrapped on each sync at the button's current width, less 6 pixels for its frame, so a
        // resize rewraps the caption.
        const QString caption =
            wrappedCaption(QString::fromStdString(c.caption()), button->fontMetrics(), button->width() - 6);
        if (button->text() != caption) button->setText(caption);
        // A picture button wears its picture over its face; a new picture (the
        // intermission's table-hockey button under the pointer) or size draws it again.
        const QSize face = (button->size() - QSize(4, 4)).expandedTo(QSize(1, 1));
        // The key joins the picture name, the face size and the device pixel ratio, and the pixmap
        // is rebuilt only when it changes. For example, a 100×40 button at ratio 2 gives a key
        // ending in "@96x36@2". An empty picture name clears the icon.
        const QString shown = QString::fromStdString(c.picture()) + QStringLiteral("@%1x%2@%3")
                                                                         .arg(face.width())
                                                                         .arg(face.height())
                                                                         .arg(button->devicePixelRatioF());
        if (button->property("rondorPicture").toString() != shown) {
            button->setProperty("rondorPicture", shown);
            button->setIcon(c.picture().empty()
                                ? QIcon()
                                : QIcon(picturePixmap(c.picture(), face, button->devicePixelRatioF())));
            button->setIconSize(face);
        }
        break;
    }
    case ControlKind::HtmlView: {
        auto* page = static_cast<PageView*>(w);
        const QString address = QString::fromStdString(c.address());
        // The page is loaded only when the address changes, not on every sync.
        if (page->address() != address) page->showAddress(address);
        break;
    }
    default:
        break;
    }
}

// A selection the game made (a refused name comes back selected) is made in
// the real box once, and the keyboard goes there when the game's focus is
// there, so that what the person types next replaces it. Between the game's
// selections the person's own caret and selection are left alone.
void ControlWidgets::syncSelection(const Control& c, QLineEdit* edit) {
    // selectionCount works as a counter of the game's selections: a count already seen changes
    // nothing. When the count is first seen and is zero, it is only recorded, and the box is left
    // as Qt made it.
    constexpr const char* seenProperty = "rondorSelectionSeen";
    const QVariant seen = edit->property(seenProperty);
    if (seen.isValid() && seen.toUInt() == c.selectionCount()) return;
    edit->setProperty(seenProperty, c.selectionCount());
    if (!seen.isValid() && c.selectionCount() == 0) return;
    // The game counts characters; the box counts UTF-16 units.
    auto units = [&](int characters) {
        std::size_t byte = 0;
        for (int n = 0; byte < c.text().size(); ++byte) {
            if ((static_cast<unsigned char>(c.text()[byte]) & 0xC0) == 0x80) continue;
            if (n++ == characters) break;
        }
        return static_cast<int>(QString::fromStdString(c.text().substr(0, byte)).size());
    };
    const int start = units(c.selStart());
    edit->setSelection(start, units(c.selStart() + c.selLength()) - start);
    // The keyboard moves only when the game's focus is on this very control and the box is
    // visible.
    if (c.window().focused() == &c && edit->isVisible() && !edit->hasFocus()) edit->setFocus(Qt::OtherFocusReason);
}

// Acts only when the game's focus has changed since the last sync, so focus the person moved with
// the keyboard or pointer is not taken back on every sync. A null focus is recorded, and the
// keyboard is left where it is.
void ControlWidgets::syncFocus() {
    // The game moved its focus: the keyboard follows.
    const Control* focused = view_.window()->focused();
    if (focused == lastModelFocus_) return;
    lastModelFocus_ = focused;
    if (!focused) return;
    QWidget* w = widgetFor(*focused);
    if (w && w->isVisible() && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

// Always returns false, so every widget still handles its own events.
bool ControlWidgets::eventFilter(QObject* watched, QEvent* e) {
    if (!alive()) return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        Control* c = controlOf(watched);
        if (!c || view_.window()->focused() == c) break;
        // alive() is checked again because the game's handlers run inside focusControl and may
        // close the window. Setting focus while Qt is still delivering this FocusIn would fight
        // that change, so the move back is posted to the next turn of the event loop. The QPointer
        // skips a widget deleted meanwhile.
        if (!stage_.focusControl(*c) && alive()) {
            // Refused (a field that did not validate): the keyboard goes back to it.
            QPointer<QWidget> back =
                view_.window()->focused() ? widgetFor(*view_.window()->focused()) : nullptr;
            QTimer::singleShot(0, &view_, [back] {
                if (back) back->setFocus(Qt::OtherFocusReason);
            });
        }
        break;
    }
    case QEvent::MouseMove: {
        // Hover over a widget is hover over its control, for the game's mouse-move handlers.
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) break;
        // The widget's origin in view coordinates plus the event's local position gives the
        // pointer's place on the view. This holds for the combo's inner edit too.
        const QPointF local = QPointF(w->mapTo(&view_, QPoint(0, 0))) + me->position();
        stage_.pointerMove(view_, local, gameButtons(me->buttons()), gameShift(me->modifiers()));
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace rondor::qt
