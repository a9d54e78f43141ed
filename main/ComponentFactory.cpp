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

namespace {

using FormMainDefinition::Kind;

QFont makeFont(const FormMainDefinition::Font& font, int scale)
{
    QFont result(QString::fromLatin1(font.family));
    result.setPixelSize(font.pixelSize * scale);
    result.setBold(font.bold);
    return result;
}

void setTextColour(QWidget& widget, QRgb colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    colours.setColor(QPalette::ButtonText, QColor::fromRgb(colour));
    widget.setPalette(colours);
}

void applyReader(QWidget& widget, const FormMainDefinition::Reader& reader)
{
    if (reader.name)
        widget.setAccessibleName(QString::fromUtf8(reader.name));
    if (reader.description)
        widget.setAccessibleDescription(QString::fromUtf8(reader.description));
    if (reader.hidden)
        FormAccessible::hideFromReaders(widget);
}

} // namespace

ComponentFactory::ComponentFactory(Form& window, int scale) : m_window(window), m_scale(scale) {}

QFont ComponentFactory::fontFor(const FormMainDefinition::Font& font) const
{
    return font.family ? makeFont(font, m_scale) : m_window.font();
}

QRect ComponentFactory::scaled(const QRect& rect) const
{
    return {rect.topLeft() * m_scale, rect.size() * m_scale};
}

QObject& ComponentFactory::create(const FormMainDefinition::Component& definition)
{
    const QString name = QString::fromLatin1(definition.name);
    QObject* made = nullptr;

    if (!definition.parent) {
        switch (definition.kind) {
        case Kind::ImageList:
            made = new FrameSequence(&m_window);
            break;
        case Kind::Timer: {
            auto* timer = new Timer(&m_window);
            timer->setInterval(FormMainDefinition::TimerInterval);
            made = timer;
            break;
        }
        case Kind::Manifest:
            // Carries no behaviour: its one effect is the application
            // manifest that the Windows build attaches to the executable.
            made = new QObject(&m_window);
            break;
        default:
            throw std::logic_error("a visual component needs a parent: " + name.toStdString());
        }
        made->setObjectName(name);
        return *made;
    }

    QWidget* parent = &m_window;
    if (*definition.parent != '\0') {
        auto* panel = m_window.findChild<Panel*>(QString::fromLatin1(definition.parent));
        if (!panel)
            throw std::logic_error("unknown parent of " + name.toStdString());
        parent = panel->client();
    }
    const QString caption = QString::fromUtf8(definition.caption ? definition.caption : "");

    QWidget* widget = nullptr;
    switch (definition.kind) {
    case Kind::Label: {
        auto* label = new Label(parent);
        label->setTextFont(fontFor(definition.font));
        setTextColour(*label, definition.font.colour);
        label->move(definition.rect.topLeft() * m_scale);
        label->setCaption(caption);
        widget = label;
        break;
    }
    case Kind::RadioGroup: {
        auto* group = new RadioGroup(parent);
        // Before the items, which are laid out by the group's font.
        group->setFont(fontFor(definition.font));
        group->setTitle(caption);
        group->setScale(m_scale);
        group->setGeometry(scaled(definition.rect));
        group->setItems(QString::fromUtf8(definition.items).split(QLatin1Char('\n')));
        group->setItemIndex(FormMainDefinition::InitialPathIndex);
        widget = group;
        break;
    }
    case Kind::Panel: {
        auto* panel = new Panel(parent);
        panel->setScale(m_scale);
        panel->setGeometry(scaled(definition.rect));
        widget = panel;
        break;
    }
    case Kind::Picture: {
        auto* picture = new Picture(parent);
        picture->setStretch(true);
        // Aligned to the whole client area, inside the bevel.
        auto* panel = qobject_cast<Panel*>(parent->parentWidget());
        picture->setGeometry(panel ? panel->clientAlignedRect() : scaled(definition.rect));
        widget = picture;
        break;
    }
    case Kind::GlyphButton: {
        auto* button = new GlyphButton(parent);
        button->setText(caption);
        button->setScale(m_scale);
        button->setGeometry(scaled(definition.rect));
        if (definition.toolTip)
            button->setToolTip(QString::fromUtf8(definition.toolTip));
        widget = button;
        break;
    }
    case Kind::StatusBar: {
        auto* bar = new StatusBar(parent);
        bar->setDockedHeight(definition.rect.height() * m_scale);
        widget = bar;
        break;
    }
    case Kind::Shape: {
        auto* shape = new CircleShape(parent);
        shape->setPenColour(Qt::red);
        shape->setBrushColour(Qt::white);
        shape->setScale(m_scale);
        shape->setGeometry(scaled(definition.rect));
        widget = shape;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new CheckBox(caption, parent);
        box->setGeometry(scaled(definition.rect));
        box->setChecked(false);
        widget = box;
        break;
    }
    default:
        throw std::logic_error("not a visual component: " + name.toStdString());
    }
    if (definition.font.family && definition.kind != Kind::Label) {
        widget->setFont(fontFor(definition.font));
        setTextColour(*widget, definition.font.colour);
    }
    widget->setObjectName(name);
    applyReader(*widget, definition.reader);
    return *widget;
}

void applyWindowDefinition(Form& window, const FormMainDefinition::Window& definition, int scale)
{
    window.setCaption(QString::fromUtf8(definition.caption));
    window.setClientSize(definition.clientSize * scale);
    window.setBackgroundColour(QColor::fromRgb(definition.background));
    window.setWindowFont(makeFont(definition.font, scale));
    setTextColour(window, definition.font.colour);
    applyReader(window, definition.reader);
}
