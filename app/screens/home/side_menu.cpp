/*
 * Serves one process-wide SideMenu, created on first use, to both C++ and QML.
 */
#include "screens/home/side_menu.h"

#include "core/qml_singleton.h"

SideMenu *SideMenu::instance()
{
    static SideMenu *menu = new SideMenu;
    return menu;
}

SideMenu *SideMenu::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}
