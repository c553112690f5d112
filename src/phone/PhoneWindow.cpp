// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/PhoneWindow.h"

#include "phone/HomeAddress.h"
#include "phone/ListServer.h"
#include "phone/QrCode.h"
#include "ui/Messages.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Chooses where to listen, starts a ListServer there and hands it, already listening, to a new
// dialog that shows its address as a code and as text. A server that cannot listen never gets a
// window: the user sees a message, the caller gets null and the server is freed on return. The
// window owns the server and deletes itself when closed, which ends the server too. A caller that
// keeps the returned pointer must therefore watch for the window's destruction.
PhoneWindow* PhoneWindow::open(const QString& listPath, const QHostAddress& address, QWidget* parent)
{
    QHostAddress listenOn = address;
    QString network;
    if (!listenOn.isNull()) {
        network = tr("The address is the one set in the program's settings (Phone/address).");
    } else if (const auto home = HomeAddress::choose(HomeAddress::systemInterfaces())) {
        listenOn = home->address;
        network = tr("Network: %1 (%2), the home network. Phones on other networks cannot open the list.")
                      .arg(home->interfaceName, home->address.toString());
    } else {
        listenOn = QHostAddress(QHostAddress::LocalHost);
        network = tr("This computer is on no home network (no private network address was found), so only "
                     "this computer itself can open the list.");
    }

    auto server = std::make_unique<ListServer>(listPath);
    // Port 0 lets the system pick a free port when the preferred one fails. The message below
    // tells the error of this second attempt, as it replaces the first.
    if (!server->listen(listenOn, preferredPort) && !server->listen(listenOn, 0)) {
        Messages::show(parent,
            tr("The list cannot be shown on the phone: the program cannot listen on %1.\n%2")
                .arg(listenOn.toString(), server->errorString()),
            Messages::Icon::Exclamation);
        return nullptr;
    }
    return new PhoneWindow(std::move(server), network, parent);
}

PhoneWindow::PhoneWindow(std::unique_ptr<ListServer> server, const QString& network, QWidget* parent)
    : QDialog(parent)
    , m_server(std::move(server))
{
    // Closing deletes the window and, through m_server, the server with its connections; without
    // this, a closed window would go on serving the list.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Show List on Phone"));
    // The server must be listening by now, since the port is known only then. Code and text are
    // made from this one string, so they cannot differ.
    const QString address = pageUrl().toString();

    auto* layout = new QVBoxLayout(this);
    auto* scan
        = new QLabel(tr("Scan this code with the phone's camera, or open the address below in its browser."));
    scan->setWordWrap(true);
    layout->addWidget(scan);

    auto* code = new QLabel;
    code->setObjectName(u"phoneQrCode"_s);
    code->setPixmap(QPixmap::fromImage(QrCode::image(address, 5)));
    code->setAccessibleName(tr("Code of the list's address"));
    code->setAlignment(Qt::AlignCenter);
    layout->addWidget(code);

    auto* text = new QLabel(address);
    text->setObjectName(u"phoneAddress"_s);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The address can be selected and copied, for sending it to a phone that cannot scan.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);

    auto* where = new QLabel(network);
    where->setObjectName(u"phoneNetwork"_s);
    where->setWordWrap(true);
    layout->addWidget(where);

    auto* notice = new QLabel(
        tr("The shopping list is shown to phones on this network while this window is open. Ticks "
           "made on a phone are shown on \"Make Provendo List\". Closing this window stops "
           "showing the list."));
    notice->setObjectName(u"phoneNotice"_s);
    notice->setWordWrap(true);
    layout->addWidget(notice);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it emits rejected. QDialog::reject() also honours
    // WA_DeleteOnClose, so the button and the window's own close control end alike.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The wrapped texts have no width of their own, so the wider of code and address sets it. The
    // width is fixed before adjustSize(), which then finds the height the wrapped lines need.
    setFixedWidth(qMax(code->sizeHint().width(), text->sizeHint().width()) + 40);
    adjustSize();
}

// Defined here, where ListServer is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
PhoneWindow::~PhoneWindow() = default;

QUrl PhoneWindow::pageUrl() const
{
    return m_server->pageUrl();
}
