/*
 * Gives QML the one TicketController held by Locator, through qmlSingleton.
 */
#include "controllers/ticket_controller.h"

#include "core/locator.h"
#include "core/qml_singleton.h"

TicketController *TicketController::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<TicketController>());
}
