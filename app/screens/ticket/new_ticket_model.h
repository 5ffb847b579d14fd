/*
 * Declares the QML model of the new-ticket form, built on ScreenLoad, whose fetch override loads
 * the choices. The three choice lists are constant row objects whose contents change in place, so
 * the view follows choicesChanged and the per-field signals rather than property replacement.
 * Chosen values are read-only from QML and change only through the choose methods, which take row
 * indexes. Subject and message are writable and clear their error lines as text arrives. The
 * ticket controller must be set before anything loads or sends.
 */
#pragma once

#include "core/json.h"
#include "models/choice.h"
#include "screens/common/screen_load.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class TicketController;

// Opening a support ticket: the shop's departments, products and priorities, a subject and a
// message.
class NewTicketModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TicketController *ticketController READ ticketController WRITE setTicketController NOTIFY ticketControllerChanged REQUIRED)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    // The drop-downs' entries, in the shop's order.
    Q_PROPERTY(ValueRows *departments READ departments CONSTANT)
    Q_PROPERTY(ValueRows *products READ products CONSTANT)
    Q_PROPERTY(ValueRows *priorities READ priorities CONSTANT)
    Q_PROPERTY(bool productShown READ productShown NOTIFY productShownChanged)
    Q_PROPERTY(bool priorityShown READ priorityShown NOTIFY choicesChanged)
    Q_PROPERTY(QString department READ department NOTIFY departmentChanged)
    Q_PROPERTY(QString product READ product NOTIFY productChanged)
    Q_PROPERTY(QString priority READ priority NOTIFY priorityChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QString subjectError READ subjectError NOTIFY subjectErrorChanged)
    Q_PROPERTY(QString messageError READ messageError NOTIFY messageErrorChanged)

public:
    explicit NewTicketModel(QObject *parent = nullptr);

    [[nodiscard]] TicketController *ticketController() const { return m_ticketController; }
    void setTicketController(TicketController *ticketController);

    // The values of the departments whose tickets must name a product.
    [[nodiscard]] static QSet<QString> productDepartments(const Json &departments);
    // Whether the choices make a ticket the shop can accept.
    [[nodiscard]] static bool choicesComplete(const QSet<QString> &productDepartments, const QString &department,
                                              const QString &product, const QString &priority, bool priorityShown);

    [[nodiscard]] bool isSending() const { return m_isSending; }
    [[nodiscard]] RowsOf<Choice> *departments() { return &m_departments; }
    [[nodiscard]] RowsOf<Choice> *products() { return &m_products; }
    [[nodiscard]] RowsOf<Choice> *priorities() { return &m_priorities; }
    // A department that needs a product shows the product choice even where the shop hides it:
    // the ticket could never be sent otherwise.
    [[nodiscard]] bool productShown() const;
    // This is bound to choicesChanged because the flag changes only when the choices are fetched.
    [[nodiscard]] bool priorityShown() const { return m_showPriority; }
    [[nodiscard]] QString department() const { return m_department; }
    [[nodiscard]] QString product() const { return m_product; }
    [[nodiscard]] QString priority() const { return m_priority; }
    [[nodiscard]] QString subject() const { return m_subject; }
    void setSubject(const QString &text);
    [[nodiscard]] QString message() const { return m_message; }
    void setMessage(const QString &text);
    [[nodiscard]] QString subjectError() const { return m_subjectError; }
    [[nodiscard]] QString messageError() const { return m_messageError; }

    Q_INVOKABLE void chooseDepartment(int index);
    Q_INVOKABLE void chooseProduct(int index);
    Q_INVOKABLE void choosePriority(int index);
    Q_INVOKABLE void send();

Q_SIGNALS:
    void ticketControllerChanged();
    void isSendingChanged();
    void choicesChanged();
    void productShownChanged();
    void departmentChanged();
    void productChanged();
    void priorityChanged();
    void subjectChanged();
    void messageChanged();
    void subjectErrorChanged();
    void messageErrorChanged();

private:
    [[nodiscard]] static QString requiredText(const char *key);
    // ScreenLoad calls this to load the choices. It returns false when the controller is missing
    // or the request fails.
    QCoro::Task<bool> fetch() override;
    // send starts this once validation passes. It clears the sending flag only after a failed
    // answer.
    QCoro::Task<> sendTicket();
    void setSending(bool on);

    // send sets this; while it is true, send does nothing.
    bool m_isSending = false;
    RowsOf<Choice> m_departments;
    RowsOf<Choice> m_products;
    RowsOf<Choice> m_priorities;
    // Filled from the departments data at each fetch. productShown checks m_department against it.
    QSet<QString> m_productDepartments;
    // These are the shop's own show flags. m_showProduct alone does not decide the product field;
    // see productShown.
    bool m_showProduct = false;
    bool m_showPriority = false;
    // Holds the chosen department's value, and m_product likewise, while m_priority holds a label.
    QString m_department;
    QString m_product;
    QString m_priority;
    QString m_subject;
    QString m_message;
    // An empty text means no error line. send sets the required text, and typing clears it.
    QString m_subjectError;
    QString m_messageError;
    // While this is null, send and fetch stop through unset.
    TicketController *m_ticketController = nullptr;
};
