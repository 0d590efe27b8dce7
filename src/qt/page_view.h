#pragma once
// The page view of the page windows: the game's own pages, read from the
// pages folder beside the program, and nothing else.
//
// The game holds a page's address relative to that folder ("InstrPge1.htm",
// "HTMLCardtabls/CardTableFrm.htm"). An address that is empty, absolute,
// carries a scheme, climbs out with "..", or names a file that does not exist
// or lies (through a link) outside the folder is refused, and a plain message
// shows instead. The pages' pictures come from the folder or, written
// "art:<picture key>", from the game's own drawings. Nothing is ever fetched
// from a network: a link to a web address opens in the user's browser, and
// only when the player clicks it; any other kind of link is ignored.

#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <optional>

namespace rondor::qt {

// Opens an outside web address for the player.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

// The user's browser, through the desktop.
class DesktopLinkOpener final : public LinkOpener {
  public:
    void open(const QUrl& url) override;
};

// The pages folder beside the program.
QString programPagesFolder();

// The file (canonical path) that `address` names inside `root`, or nothing when
// the address is refused.
std::optional<QString> resolvePageAddress(const QString& root, const QString& address);

class PageView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit PageView(QString root, QWidget* parent = nullptr);

    // Who opens outside links; not owned. The desktop's browser by default.
    void setLinkOpener(LinkOpener* opener) { opener_ = opener; }

    // Shows the page at `address`; false, with the message, when it is refused.
    bool showAddress(const QString& address);
    const QString& address() const { return address_; }
    // The page's file, empty while the message shows.
    const QString& shownFile() const { return shownFile_; }

    // Every page, picture and style sheet the view asks for comes through here.
    QVariant loadResource(int type, const QUrl& name) override;

    // What a click on a link does (public for the tests).
    void followLink(const QUrl& url);

  private:
    void refuse();
    // The local file a URL of a page names inside the folder, if any.
    std::optional<QString> localFile(const QUrl& url) const;

    QString root_;
    QString address_;
    QString shownFile_;
    LinkOpener* opener_ = nullptr;
    DesktopLinkOpener desktop_;
};

} // namespace rondor::qt
