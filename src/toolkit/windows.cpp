// The display, the resource file TQ.DAT, loading windows and binding their actions, and
// the window manager's show and remove.
#include "toolkit/internal.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResource>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QUiLoader>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

namespace {

const callback_entry* table = nullptr;
int table_size = 0;
std::string resource_override;
QString registered_resource;
// The bytes registered for it, which must last as long as they are registered.
QByteArray registered_bytes;
long long show_counter = 0;
QFont fixed_font;
std::map<QObject*, std::unique_ptr<ui_object>> objects;
// The action each window with a closeCallback runs when it is closed (close_watcher).
std::map<QObject*, std::unique_ptr<ui_object>> close_actions;
std::map<QListWidgetItem*, std::unique_ptr<ui_object>> lines;
std::vector<ui_window**> kept_handles;
std::set<const ui_window*> living;

bool kept(const ui_window* window) {
    for (ui_window** handle : kept_handles)
        if (*handle == window)
            return true;
    return false;
}

// Forgets the objects and list lines of a window about to be destroyed.
void forget_objects_of(const ui_window* window) {
    std::erase_if(objects, [window](const auto& entry) { return entry.second->window == window; });
    std::erase_if(close_actions,
                  [window](const auto& entry) { return entry.second->window == window; });
    std::erase_if(lines, [window](const auto& entry) { return entry.second->window == window; });
}

// The kinds of component a window may be made of: the thirteen of the older resource
// files, with the type numbers those files stored them under, and two of the program's
// own; and the widget classes that stand for them here. A label serves as prompt, icon
// and title alike. A read-only text (UIW_TEXT) is shown by the text view of
// text_view.h, which takes its place when the window is loaded.
struct component_kind {
    const char* name;
    int number;
    const char* widget_classes[2];
};

constexpr component_kind component_kinds[] = {
    {"UIW_BORDER", 1, {"QFrame", "QGroupBox"}},
    {"UIW_BUTTON", 2, {"QPushButton", nullptr}},
    {"UIW_DATE", 3, {"QDateEdit", nullptr}},
    {"UIW_ICON", 5, {"QLabel", nullptr}},
    {"UIW_PROMPT", 11, {"QLabel", nullptr}},
    {"UIW_STRING", 13, {"QLineEdit", nullptr}},
    {"UIW_TEXT", 15, {"QPlainTextEdit", nullptr}},
    {"UIW_TIME", 16, {"QTimeEdit", nullptr}},
    {"UIW_TITLE", 17, {"QLabel", nullptr}},
    {"UIW_SCROLL_BAR", 1005, {"QScrollBar", nullptr}},
    {"UIW_WINDOW", 1007, {"QWidget", "QDialog"}},
    {"UIW_COMBO_BOX", 1008, {"QComboBox", nullptr}},
    {"UIW_VT_LIST", 1010, {"QListWidget", nullptr}},
    // Two kinds of the program's own, which no older resource file holds, so their
    // numbers are past every older one: a table of rows kept by the program, sorted by
    // its column heads (table.cpp), and pages behind tabs.
    {"UIW_TABLE", 2001, {"QTableView", nullptr}},
    {"UIW_TABS", 2002, {"QTabWidget", nullptr}},
};

const QSet<QString>& known_component_classes() {
    static const QSet<QString> classes = [] {
        QSet<QString> all;
        for (const component_kind& kind : component_kinds)
            for (const char* widget_class : kind.widget_classes)
                if (widget_class != nullptr)
                    all.insert(widget_class);
        return all;
    }();
    return classes;
}

std::string resource_path() {
    if (!resource_override.empty())
        return resource_override;
    std::vector<std::string> candidates = {"TQ.DAT"};
    if (QCoreApplication::instance() != nullptr) {
        std::string program_dir = QCoreApplication::applicationDirPath().toStdString();
        candidates.push_back(program_dir + "/TQ.DAT");
        // An installation moved elsewhere as a whole (a package's prefix).
        candidates.push_back(program_dir + "/../share/tq/TQ.DAT");
    }
    candidates.push_back(std::string(TQ_INSTALL_DATA_DIR) + "/TQ.DAT");
    for (const std::string& candidate : candidates)
        if (QFileInfo::exists(QString::fromStdString(candidate)))
            return candidate;
    return {};
}

bool register_resource_file(std::string& reason) {
    std::string path = resource_path();
    if (path.empty()) {
        reason = "TQ.DAT is neither in the working folder, nor beside the program, nor in " +
                 std::string(TQ_INSTALL_DATA_DIR);
        return false;
    }
    QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    if (absolute == registered_resource)
        return true;
    QByteArray bytes;
    if (!toolkit::read_resource_file(path, bytes, reason))
        return false;
    const auto data = [](const QByteArray& held) {
        return reinterpret_cast<const uchar*>(held.constData());
    };
    if (!registered_resource.isEmpty())
        QResource::unregisterResource(data(registered_bytes), "/tq");
    registered_resource.clear();
    registered_bytes = std::move(bytes);
    if (!QResource::registerResource(data(registered_bytes), "/tq")) {
        reason = path + " is not a resource file";
        return false;
    }
    registered_resource = absolute;
    return true;
}

// Checks that every widget the window's description asks for is one of the known kinds.
bool only_known_components(const QByteArray& description, std::string& reason) {
    QXmlStreamReader xml(description);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            QString kind = xml.attributes().value("class").toString();
            if (!known_component_classes().contains(kind)) {
                reason = "it asks for a component of the unknown kind " + kind.toStdString();
                return false;
            }
        }
    }
    if (xml.hasError()) {
        reason = "its description is not well formed: " + xml.errorString().toStdString();
        return false;
    }
    return true;
}

// Takes the order of Tab out of the window's description, to be set once the window is
// loaded (set_tab_order): the loader links a tab widget into it as a whole, which ties
// the fields of its pages into a ring that Tab never leaves.
QStringList take_tab_stops(QByteArray& description) {
    QStringList stops;
    const qsizetype begin = description.indexOf("<tabstops>");
    const qsizetype end = description.indexOf("</tabstops>");
    if (begin < 0 || end < begin)
        return stops;
    const QByteArray element = description.mid(begin, end - begin);
    QXmlStreamReader xml("<r>" + element.mid(element.indexOf('>') + 1) + "</r>");
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"tabstop")
            stops << xml.readElementText();
    description.remove(begin, end + qsizetype(sizeof("</tabstops>") - 1) - begin);
    return stops;
}

// Tab goes through the fields in the order the window file gives; a tab widget's place
// in it is its row of tabs, which leads on to the fields of the page shown.
void set_tab_order(QWidget* window, const QStringList& stops) {
    QWidget* before = nullptr;
    for (const QString& name : stops) {
        auto* stop = window->findChild<QWidget*>(name);
        if (stop == nullptr)
            continue;
        if (qobject_cast<QTabWidget*>(stop) != nullptr)
            if (auto* bar = stop->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
                stop = bar;
        if (before != nullptr)
            QWidget::setTabOrder(before, stop);
        before = stop;
    }
}

// The user moving the input focus into a field with an action makes it current
// (EVENT_CURRENT). A window taking the focus back when it is shown or activated moves
// nothing: the field had it already, so it does not count.
bool focus_by_program = false;

class window_watcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && !focus_by_program &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            auto found = objects.find(watched);
            if (found != objects.end() && found->second->function != nullptr)
                toolkit::dispatch(found->second.get(), EVENT_CURRENT);
        }
        return QObject::eventFilter(watched, event);
    }
};

window_watcher* watcher() {
    static window_watcher* instance = new window_watcher;
    return instance;
}

// A window whose file names a `closeCallback` is not simply taken off the screen when
// the person closes it from its title bar, with Alt+F4 or with Escape (escapeCloses):
// that action runs instead, as if its button had been pressed, and decides. Closing the
// error window after a fatal message must end the program as OK does, and closing a
// screen that holds unsaved edits must ask first. The program's own removal of a window
// only hides it and never comes here.
class close_watcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        auto found = close_actions.find(watched);
        auto* widget = static_cast<QWidget*>(watched);
        if (found == close_actions.end() || !widget->isVisible())
            return QObject::eventFilter(watched, event);
        event->ignore();
        toolkit::dispatch(found->second.get(), EVENT_SELECT);
        return true;
    }
};

close_watcher* closes() {
    static close_watcher* instance = new close_watcher;
    return instance;
}

// Gives the object the action its window file names, looked up in the callback table.
// An action the program does not know is named on standard error and left unbound.
bool bind_callback(ui_object& object, const QVariant& action, const ui_window& window) {
    object.action = action.toString().toStdString();
    bool known = false;
    object.function = toolkit::find_callback(object.action, known);
    if (!known)
        std::cerr << "tq: the window " << window.name << " names the action " << object.action
                  << ", which the program does not know\n";
    return known;
}

void bind_close_action(ui_window* window) {
    QVariant action = window->widget->property("closeCallback");
    if (!action.isValid())
        return;
    auto object = std::make_unique<ui_object>();
    object->widget = window->widget;
    object->window = window;
    if (!bind_callback(*object, action, *window))
        return;
    close_actions[window->widget] = std::move(object);
    window->widget->installEventFilter(closes());
}

void bind_action(QWidget* widget, ui_window* window) {
    QVariant action = widget->property("callback");
    if (!action.isValid())
        return;
    ui_object* object = toolkit::object_for(widget, window);
    if (!bind_callback(*object, action, *window))
        return;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked,
                         [object] { toolkit::dispatch(object, EVENT_SELECT); });
    } else if (auto* line_edit = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(line_edit, &QLineEdit::returnPressed,
                         [object] { toolkit::dispatch(object, EVENT_SELECT); });
        line_edit->installEventFilter(watcher());
    } else {
        widget->installEventFilter(watcher());
    }
}

// A field marked oneWord holds one word of a record line: a blank typed into it would
// split the word when the record is written and shift the words that follow.
void accept_one_word(QWidget* widget) {
    auto* line_edit = qobject_cast<QLineEdit*>(widget);
    if (line_edit != nullptr && widget->property("oneWord").toBool())
        line_edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[^ \\t\\r\\n]*"), line_edit));
}

void prepare_fields(ui_window* window) {
    for (QPlainTextEdit* text : window->widget->findChildren<QPlainTextEdit*>())
        QObject::connect(text, &QPlainTextEdit::textChanged,
                         [text] { toolkit::enforce_max_length(text); });
    for (QListWidget* list : window->widget->findChildren<QListWidget*>())
        QObject::connect(list, &QListWidget::itemActivated, [](QListWidgetItem* item) {
            auto found = lines.find(item);
            if (found != lines.end())
                toolkit::dispatch(found->second.get(), EVENT_SELECT);
        });
    bind_action(window->widget, window);
    bind_close_action(window);
    for (QWidget* child : window->widget->findChildren<QWidget*>()) {
        bind_action(child, window);
        accept_one_word(child);
    }
}

// The off-screen display says on every window that it cannot do what only a real
// screen does; those notes are noise for the program's user.
void quiet_display_notes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths:"))
        return;
    std::cerr << qFormatLogMessage(type, context, text).toStdString() << '\n';
}

} // namespace

namespace toolkit {

std::vector<std::unique_ptr<ui_window>>& windows() {
    static std::vector<std::unique_ptr<ui_window>> all;
    return all;
}

bool alive(const ui_window* window) {
    return window != nullptr && living.count(window) != 0;
}

void destroy_unreachable_windows() {
    std::vector<std::unique_ptr<ui_window>>& all = windows();
    for (auto window = all.begin(); window != all.end();) {
        ui_window* candidate = window->get();
        if (candidate->shown_serial == 0 || candidate->widget->isVisible() || kept(candidate)) {
            ++window;
            continue;
        }
        forget_objects_of(candidate);
        living.erase(candidate);
        delete candidate->widget;
        window = all.erase(window);
    }
}

ui_object* object_for(QWidget* widget, ui_window* window) {
    std::unique_ptr<ui_object>& slot = objects[widget];
    if (!slot) {
        slot = std::make_unique<ui_object>();
        slot->widget = widget;
        slot->window = window;
    }
    return slot.get();
}

ui_object* object_for_line(QListWidgetItem* line, QWidget* list, ui_window* window) {
    std::unique_ptr<ui_object>& slot = lines[line];
    if (!slot) {
        slot = std::make_unique<ui_object>();
        slot->widget = list;
        slot->line = line;
        slot->window = window;
    }
    return slot.get();
}

ui_callback find_callback(std::string_view name, bool& known) {
    known = false;
    for (int i = 0; i < table_size; ++i) {
        if (name == table[i].name) {
            known = true;
            return table[i].function;
        }
    }
    return nullptr;
}

} // namespace toolkit

bool ui_open_display(int argc, char** argv) {
    if (QApplication::instance() != nullptr)
        return true;
#if defined(__unix__) && !defined(__APPLE__)
    // Without a screen the window library would abort with a page of its own notes; a
    // player started from a terminal without a desktop is told in one line instead.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("QT_QPA_PLATFORM") == nullptr) {
        std::cerr << "tq: there is no screen to show the windows on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set); start the program from the desktop\n";
        return false;
    }
#endif
    // QApplication keeps references to both for the whole run.
    static int kept_argc = argc;
    static char** kept_argv = argv;
    static char fallback_name[] = "tq";
    static char* fallback_argv[] = {fallback_name, nullptr};
    if (kept_argc == 0 || kept_argv == nullptr) {
        kept_argc = 1;
        kept_argv = fallback_argv;
    }
    qInstallMessageHandler(quiet_display_notes);
    auto* application = new QApplication(kept_argc, kept_argv);
    application->setQuitOnLastWindowClosed(false);
    toolkit::offer_to_readers();
    return true;
}

void ui_set_callback_table(const callback_entry* entries, int count) {
    table = entries;
    table_size = count;
}

void ui_set_resource_file(const std::string& path) {
    resource_override = path;
}

ui_window* ui_load_window(std::string_view resource_name) {
    std::string_view window_name = resource_name;
    if (std::size_t tilde = resource_name.find('~'); tilde != std::string_view::npos)
        window_name = resource_name.substr(tilde + 1);
    std::string name(window_name);
    std::string reason;
    if (!register_resource_file(reason)) {
        std::cerr << "tq: cannot load the window " << name << ": " << reason << '\n';
        return nullptr;
    }
    QFile file(":/tq/windows/" + QString::fromStdString(name) + ".ui");
    if (name.empty() || !file.open(QIODevice::ReadOnly)) {
        std::cerr << "tq: cannot load the window " << name << ": TQ.DAT holds no such window\n";
        return nullptr;
    }
    QByteArray description = file.readAll();
    if (!only_known_components(description, reason)) {
        std::cerr << "tq: cannot load the window " << name << ": " << reason << '\n';
        return nullptr;
    }
    const QStringList tab_stops = take_tab_stops(description);
    QBuffer buffer(&description);
    buffer.open(QIODevice::ReadOnly);
    QUiLoader& loader = toolkit::window_loader();
    QWidget* widget = loader.load(&buffer);
    if (widget == nullptr) {
        std::cerr << "tq: cannot load the window " << name << ": "
                  << loader.errorString().toStdString() << '\n';
        return nullptr;
    }
    widget->setWindowFlag(Qt::Window);
    toolkit::use_text_views(widget);
    set_tab_order(widget, tab_stops);
    auto window = std::make_unique<ui_window>();
    window->widget = widget;
    window->name = name;
    toolkit::windows().push_back(std::move(window));
    ui_window* loaded = toolkit::windows().back().get();
    living.insert(loaded);
    prepare_fields(loaded);
    toolkit::prepare_tables(loaded);
    toolkit::prepare_share_bars(widget);
    toolkit::prepare_presentation(widget);
    toolkit::watch_for_readers(widget);
    toolkit::watch_placement(widget);
    return loaded;
}

std::string ui_window_name(const ui_window* window) {
    return !toolkit::alive(window) ? std::string() : window->name;
}

void ui_set_window_title(ui_window* window, std::string_view title) {
    if (window == nullptr)
        return;
    window->widget->setWindowTitle(toolkit::from_bytes(title));
}

void ui_set_window_title_utf8(ui_window* window, std::string_view title) {
    if (toolkit::alive(window))
        window->widget->setWindowTitle(
            QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

void ui_set_accessible_name(ui_object* field, std::string_view name) {
    if (field != nullptr && field->widget != nullptr && field->line == nullptr)
        field->widget->setAccessibleName(toolkit::from_bytes(name));
}

void ui_set_enabled(ui_object* field, bool enabled) {
    if (field != nullptr && field->widget != nullptr && field->line == nullptr)
        field->widget->setEnabled(enabled);
}

bool ui_enabled(const ui_object* field) {
    return field != nullptr && field->widget != nullptr && field->widget->isEnabled();
}

void ui_on_text_changed(ui_object* field, ui_change_function changed) {
    auto* line_edit = field == nullptr ? nullptr : qobject_cast<QLineEdit*>(field->widget);
    if (line_edit == nullptr)
        return;
    // textEdited comes from the person only, never from setText.
    QObject::disconnect(line_edit, &QLineEdit::textEdited, nullptr, nullptr);
    QObject::connect(line_edit, &QLineEdit::textEdited, [field, changed] { changed(field); });
}

ui_object* ui_find_field(ui_window* window, std::string_view id) {
    if (!toolkit::alive(window))
        return nullptr;
    QString wanted = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    QWidget* field = window->widget->findChild<QWidget*>(wanted);
    return field == nullptr ? nullptr : toolkit::object_for(field, window);
}

void ui_map_fixed_font() {
    fixed_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void ui_use_fixed_font(ui_object* field) {
    if (field == nullptr || field->widget == nullptr)
        return;
    field->widget->setFont(fixed_font);
    toolkit::fit_to_columns(field->widget);
}

void ui_keep_window_handle(ui_window** handle) {
    if (handle != nullptr &&
        std::find(kept_handles.begin(), kept_handles.end(), handle) == kept_handles.end())
        kept_handles.push_back(handle);
}

namespace {

// The first widget of the window's tab order that takes the focus, or null.
QWidget* first_field(QWidget* window) {
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(window) && widget->focusProxy() == nullptr)
            return widget;
    }
    return nullptr;
}

void focus_quietly(QWidget* widget) {
    focus_by_program = true;
    widget->setFocus(Qt::OtherFocusReason);
    focus_by_program = false;
}

// Sizes a window to its contents, with no more height than its texts need at its width:
// a message whose lines wrap would otherwise keep the height its lines take when narrower,
// a band of nothing above its button.
void fit_height_to_text(QWidget* widget) {
    widget->adjustSize();
    QLayout* layout = widget->layout();
    if (layout == nullptr || !layout->hasHeightForWidth())
        return;
    const int height = layout->totalHeightForWidth(widget->width());
    if (height > 0 && height < widget->height())
        widget->resize(widget->width(), std::max(height, widget->minimumHeight()));
}

} // namespace

// The window that keeps the input focus while others are shown (ui_keep_focus_in).
ui_window* focus_kept_in = nullptr;

void ui_keep_focus_in(ui_window* window) {
    focus_kept_in = window;
}

void ui_show_window(ui_window* window) {
    if (!toolkit::alive(window))
        return;
    if (!window->widget->isVisible())
        toolkit::place_before_showing(window);
    window->shown_serial = ++show_counter;
    const bool was_shown = window->widget->isVisible();
    // A window shown again would keep the focus where it was when it was taken off the
    // screen: it starts in its first field instead.
    if (!was_shown)
        if (QWidget* first = first_field(window->widget))
            focus_quietly(first);
    ui_window* keeping = toolkit::alive(focus_kept_in) && focus_kept_in != window &&
                                 focus_kept_in->widget->isVisible()
                             ? focus_kept_in
                             : nullptr;
    window->widget->setAttribute(Qt::WA_ShowWithoutActivating, keeping != nullptr);
    window->widget->show();
    toolkit::keep_framed_on_screen(window->widget);
    window->widget->raise();
    if (keeping == nullptr) {
        window->widget->activateWindow();
        return;
    }
    window->widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Where the display activates every window it shows, the focus goes back at once.
    keeping->widget->activateWindow();
}

void ui_show_window_over(ui_window* window, ui_window* about) {
    if (!toolkit::alive(window))
        return;
    if (toolkit::alive(about) && about != window && about->widget->isVisible()) {
        QWidget* widget = window->widget;
        fit_height_to_text(widget);
        QRect over = about->widget->frameGeometry();
        widget->move(over.center() - QPoint(widget->width() / 2, widget->height() / 2));
        widget->winId();
        if (QWindow* handle = widget->windowHandle())
            handle->setTransientParent(about->widget->windowHandle());
        // A message belongs over what it is about, every time: no place kept of it.
        toolkit::mark_placed(widget);
    }
    ui_show_window(window);
}

ui_window* ui_active_window() {
    ui_window* latest = nullptr;
    QWidget* active = QApplication::activeWindow();
    for (const std::unique_ptr<ui_window>& window : toolkit::windows()) {
        if (!window->widget->isVisible())
            continue;
        if (window->widget == active)
            return window.get();
        if (latest == nullptr || window->shown_serial > latest->shown_serial)
            latest = window.get();
    }
    return latest;
}

void ui_focus_field(ui_object* field) {
    if (field != nullptr && field->widget != nullptr && field->line == nullptr &&
        toolkit::alive(field->window))
        focus_quietly(field->widget);
}

void ui_remove_window(ui_window* window) {
    if (toolkit::alive(window))
        window->widget->hide();
}

bool ui_window_shown(const ui_window* window) {
    return toolkit::alive(window) && window->widget->isVisible();
}

ui_window* ui_find_shown_window(std::string_view name) {
    ui_window* latest = nullptr;
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->name == name && window->widget->isVisible() &&
            (latest == nullptr || window->shown_serial > latest->shown_serial))
            latest = window.get();
    return latest;
}

ui_window* ui_parent_window(const ui_object* object) {
    return object == nullptr ? nullptr : object->window;
}

int ui_object_value(const ui_object* object) {
    if (object == nullptr || object->widget == nullptr || object->line != nullptr)
        return 0;
    return object->widget->property("value").toInt();
}
