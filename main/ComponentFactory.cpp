// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ComponentFactory.h"

#include "animation/FrameSequence.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/Form.h"
#include "platform/controls/FormAccessible.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/Timer.h"

#include <QFont>

#include <stdexcept>
#include <string>
#include <variant>

namespace {

using namespace FormMainDefinition;

// The size is set in pixels and multiplied by the scale, so text grows in step with the scaled
// rectangles: 12 pixels become 24 at scale 2.
QFont makeFont(const Font& font, int scale)
{
    QFont result(QString::fromLatin1(font.family));
    result.setPixelSize(font.pixelSize * scale);
    result.setBold(font.bold);
    return result;
}

// Starts from the widget's present palette, so its other colours stay. Both roles are set because
// some controls draw their text as window text and others as button text.
void setTextColour(QWidget& widget, QRgb colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    colours.setColor(QPalette::ButtonText, QColor::fromRgb(colour));
    widget.setPalette(colours);
}

// A null name or description leaves what the widget already has, rather than setting an empty
// text.
void applyReader(QWidget& widget, const Reader& reader)
{
    if (reader.name)
        widget.setAccessibleName(QString::fromUtf8(reader.name));
    if (reader.description)
        widget.setAccessibleDescription(QString::fromUtf8(reader.description));
    if (reader.hidden)
        FormAccessible::hideFromReaders(widget);
}

// Makes the control of one row, of the type its member has, with the row's
// settings. Visual controls are made in `parent`, non-visual ones belong to
// the window.
struct Maker
{
    // References to the caller's objects: a Maker serves one call of create and is not kept.
    const Component& definition;
    Form& window;
    QWidget* parent;
    int scale;

    // A row without a font family takes the font the window has at the moment of the call.
    QFont fontFor(const Font& font) const
    {
        return font.family ? makeFont(font, scale) : window.font();
    }

    // Corner and size are scaled apart because QRect's right and bottom edges are inclusive and
    // would not scale evenly. At scale 2, a 30 x 40 box at (10, 20) becomes 60 x 80 at (20, 40).
    QRect scaled(const QRect& rect) const { return {rect.topLeft() * scale, rect.size() * scale}; }

    QString caption() const
    {
        return QString::fromUtf8(definition.caption ? definition.caption : "");
    }

    Label* operator()(const AsLabel&) const
    {
        auto* label = new Label(parent);
        // Font and colour are set here, before the caption that the label is sized to; create
        // leaves labels out of its own font step.
        label->setTextFont(fontFor(definition.font));
        setTextColour(*label, definition.font.colour);
        // A label sizes itself to its text and keeps only its corner.
        label->move(definition.rect.topLeft() * scale);
        label->setCaption(caption());
        return label;
    }

    RadioGroup* operator()(const AsRadioGroup& as) const
    {
        auto* group = new RadioGroup(parent);
        // Before the items, which are laid out by the group's font.
        group->setFont(fontFor(definition.font));
        group->setTitle(caption());
        group->setScale(scale);
        group->setGeometry(scaled(definition.rect));
        // The table keeps the items in one string, one per line, so "A\nB" makes two buttons.
        group->setItems(QString::fromUtf8(definition.items).split(QLatin1Char('\n')));
        // Comes after the items, since the index refers to one of them.
        group->setItemIndex(as.itemIndex);
        return group;
    }

    Panel* operator()(const AsPanel&) const
    {
        auto* panel = new Panel(parent);
        panel->setScale(scale);
        panel->setGeometry(scaled(definition.rect));
        return panel;
    }

    Picture* operator()(const AsPicture& as) const
    {
        auto* picture = new Picture(parent);
        picture->setStretch(as.stretch);
        if (as.align == Align::Client) {
            // The table places such pictures only in panels.
            const auto* panel = qobject_cast<const Panel*>(parent->parentWidget());
            if (!panel)
                throw std::logic_error(std::string(definition.name) + " fills no panel");
            // The place comes from the panel, which already has its scaled geometry, so the row's
            // own rectangle is not used.
            picture->setGeometry(panel->clientAlignedRect());
        } else {
            picture->setGeometry(scaled(definition.rect));
        }
        return picture;
    }

    GlyphButton* operator()(const AsGlyphButton&) const
    {
        auto* button = new GlyphButton(parent);
        button->setText(caption());
        button->setScale(scale);
        button->setGeometry(scaled(definition.rect));
        if (definition.toolTip)
            button->setToolTip(QString::fromUtf8(definition.toolTip));
        return button;
    }

    StatusBar* operator()(const AsStatusBar&) const
    {
        // Docked to the window's bottom edge at its full width: only the
        // height is kept.
        auto* bar = new StatusBar(parent);
        bar->setDockedHeight(definition.rect.height() * scale);
        return bar;
    }

    CircleShape* operator()(const AsShape& as) const
    {
        auto* shape = new CircleShape(parent);
        shape->setPenColour(QColor::fromRgb(as.pen));
        shape->setBrushColour(QColor::fromRgb(as.brush));
        shape->setScale(scale);
        shape->setGeometry(scaled(definition.rect));
        return shape;
    }

    CheckBox* operator()(const AsCheckBox& as) const
    {
        auto* box = new CheckBox(caption(), parent);
        box->setGeometry(scaled(definition.rect));
        box->setChecked(as.checked);
        return box;
    }

    // Non-visual, so it has no place in `parent`; as a child of the window it is deleted along
    // with it.
    FrameSequence* operator()(const AsImageList&) const { return new FrameSequence(&window); }

    Timer* operator()(const AsTimer& as) const
    {
        auto* timer = new Timer(&window);
        // Set before the timer is enabled, so that one that starts enabled already has its
        // interval.
        timer->setInterval(as.interval);
        timer->setEnabled(as.enabled);
        return timer;
    }

    QObject* operator()(const AsManifest&) const
    {
        // Carries no behaviour: its one effect is the application manifest
        // that the Windows build attaches to the executable.
        return new QObject(&window);
    }
};

} // namespace

ComponentFactory::ComponentFactory(TFormMain& window, int scale) : m_window(window), m_scale(scale)
{}

// A null parent in the row means a component without a parent widget, an empty name means the
// window itself, and any other name means the client area of that panel.
QWidget* ComponentFactory::parentOf(const FormMainDefinition::Component& definition) const
{
    if (!definition.parent)
        return nullptr;
    if (*definition.parent == '\0')
        return &m_window;
    // The table asserts that the parent is a panel whose row comes first.
    const FormMainDefinition::Component* row = FormMainDefinition::find(definition.parent);
    const auto* panelRow = row ? std::get_if<FormMainDefinition::AsPanel>(&row->made) : nullptr;
    // Reads the window's own field through the row's member pointer. It is create that fills this
    // field, so a panel must be created before the components inside it.
    Panel* panel = panelRow ? m_window.*panelRow->member : nullptr;
    if (!panel)
        throw std::logic_error(std::string("the parent of ") + definition.name + " is not made");
    return panel->client();
}

// Makes one component, stores it in the window's field for it, and then applies the settings that
// widgets have in common. The parent is looked up first, so when that throws nothing has been
// made.
void ComponentFactory::create(const FormMainDefinition::Component& definition)
{
    const Maker maker{definition, m_window, parentOf(definition), m_scale};
    // The type of the row's alternative picks both the Maker overload and the field, so a mismatch
    // between control and field does not compile. The return type is spelled out because
    // std::visit needs the same one from every alternative.
    QObject* made = std::visit(
        [&](const auto& as) -> QObject* {
            auto* control = maker(as);
            m_window.*as.member = control;
            return control;
        },
        definition.made);
    made->setObjectName(QString::fromLatin1(definition.name));

    // Timers, frame sequences and the manifest object are no widgets and have no font or reader
    // texts to set.
    auto* widget = qobject_cast<QWidget*>(made);
    if (!widget)
        return;
    // Labels have had both from Maker. Rows that name no font family keep the font and text colour
    // they already have.
    if (definition.font.family && definition.kind() != FormMainDefinition::Kind::Label) {
        widget->setFont(maker.fontFor(definition.font));
        setTextColour(*widget, definition.font.colour);
    }
    applyReader(*widget, definition.reader);
}

// Does for the window what create does for a component, and must be given the same scale as the
// factory, or the controls would not fit the client area: 400 x 300 becomes 800 x 600 at scale 2.
void applyWindowDefinition(Form& window, const FormMainDefinition::Window& definition, int scale)
{
    window.setCaption(QString::fromUtf8(definition.caption));
    window.setClientSize(definition.clientSize * scale);
    window.setBackgroundColour(QColor::fromRgb(definition.background));
    window.setWindowFont(makeFont(definition.font, scale));
    setTextColour(window, definition.font.colour);
    applyReader(window, definition.reader);
}
