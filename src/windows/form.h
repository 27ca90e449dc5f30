#pragma once

#include "form_window.h"
#include "layouts/layout_types.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QTimer;
class QWidget;

namespace quorndel::windows {

class WindowManager;

// One of the game's nine windows. The object lives for the whole run and keeps its own variables;
// its window and controls exist only while it is loaded: loading builds them afresh from the
// layout table, unloading destroys them. The window manager loads, shows and unloads forms and
// delivers their events; a form's behaviour is in the handlers it overrides and connects.
class Form : public QObject {
    Q_OBJECT
public:
    Form(WindowManager& windows, const layout::FormLayout& layout);
    ~Form() override;

    const layout::FormLayout& layout() const { return layout_; }
    QString name() const;
    bool isLoaded() const { return !window_.isNull(); }
    FormWindow* window() const { return window_.data(); }

    // Controls and menu items of the loaded window, by their names in the layout table.
    QWidget* control(QStringView name) const;
    template <class Control> Control* control(QStringView name) const {
        return qobject_cast<Control*>(control(name));
    }
    QAction* menuItem(QStringView name, int index = -1) const;
    QTimer* timer(QStringView name) const;

    // The window's events, as the manager delivers them.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload() {}

protected:
    // Attaches the handlers to the controls of a freshly built window, before Form_Load runs.
    virtual void connectHandlers() {}

    WindowManager& windows() const { return windows_; }

private:
    friend class WindowManager;
    void build();
    void destroy();

    WindowManager& windows_;
    const layout::FormLayout& layout_;
    QPointer<FormWindow> window_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> menuItems_;
};

} // namespace quorndel::windows
