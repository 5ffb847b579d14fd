pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Opening a support ticket.
Screen {
    id: root

    NewTicketModel {
        id: vm
        ticketController: TicketController
        objectName: "newTicketModel"
    }

    Component.onCompleted: vm.start()

    TicketTemplate {
        anchors.fill: parent

        Flickable {
            id: form
            objectName: "newTicketForm"
            anchors.fill: parent
            clip: true
            contentHeight: vm.loading ? height : column.implicitHeight
            boundsBehavior: Flickable.DragOverBounds

            // While the choices could not be loaded, pulling down asks again.
            onDragEnded: if (verticalOvershoot < -72 && vm.loading) vm.start()

            LoadingRetry {
                width: form.width
                height: form.height
                visible: vm.loading
                failed: vm.failed
                onRetry: vm.start()
            }

            Column {
                id: column
                visible: !vm.loading
                x: Theme.space.l
                width: form.width - 2 * Theme.space.l
                topPadding: Theme.space.l
                bottomPadding: Theme.space.xl
                spacing: Theme.space.s

                TicketTextField {
                    objectName: "subjectField"
                    width: parent.width
                    hint: Helpers.word("subject")
                    text: vm.subject
                    error: vm.subjectError
                    onTextChanged: vm.subject = text
                }

                ChoiceDropDown {
                    objectName: "departmentChoice"
                    width: parent.width
                    model: vm.departments
                    currentIndex: -1
                    startsEmpty: true
                    placeholder: Helpers.word("department")
                    Accessible.name: Helpers.word("department")
                    onPicked: (index) => vm.chooseDepartment(index)
                }

                ChoiceDropDown {
                    objectName: "productChoice"
                    visible: vm.productShown
                    width: parent.width
                    model: vm.products
                    currentIndex: -1
                    startsEmpty: true
                    placeholder: Helpers.word("product")
                    Accessible.name: Helpers.word("product")
                    onPicked: (index) => vm.chooseProduct(index)
                }

                ChoiceDropDown {
                    objectName: "priorityChoice"
                    visible: vm.priorityShown
                    width: parent.width
                    model: vm.priorities
                    currentIndex: -1
                    startsEmpty: true
                    placeholder: Helpers.word("priority")
                    Accessible.name: Helpers.word("priority")
                    onPicked: (index) => vm.choosePriority(index)
                }

                TicketTextField {
                    objectName: "messageField"
                    width: parent.width
                    hint: Helpers.word("message")
                    maxLines: 6
                    text: vm.message
                    error: vm.messageError
                    onTextChanged: vm.message = text
                }

                Item {
                    width: parent.width
                    height: Theme.unit * 5 - Theme.space.s
                }

                FilledButton {
                    objectName: "sendTicket"
                    width: parent.width
                    height: Theme.buttonHeight
                    fill: Theme.buttonBg
                    enabled: !vm.isSending
                    text: vm.isSending ? "" : Helpers.word("send_ticket")
                    Accessible.role: Accessible.Button
                    Accessible.name: Helpers.word("send_ticket")
                    onClicked: vm.send()

                    LoadingView {
                        anchors.centerIn: parent
                        size: Theme.unit * 5
                        color: Theme.white
                        visible: vm.isSending
                    }
                }
            }
        }
    }

    // A guest of a shop closed to guests gets no menu.
    ScreenDrawer {
        screen: root
        attached: AuthController.isLogin || !AuthController.requireAuthApp
    }
}
