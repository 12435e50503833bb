#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <sys/types.h>

// Replaces a file's contents as one step: the bytes go to a new file beside
// it, which is flushed to the disk and closed, every step checked; only then
// is it renamed over the name. A full disk, a quota or a size limit leaves
// the old file exactly as it was, never an empty or cut file under its name.
//
// What the user set on the file stays: a name that is a link is written
// through, to the file it leads to (the link stays a link), when the link
// is the saver's own, the administrator's or the folder owner's; another
// user's link is not followed, in any folder, and the save is refused
// naming it. The same holds for every folder on the way: the path is
// walked from "/" one name at a time, each folder held by a handle, and the
// file is made, checked and renamed through the handle of its folder, never
// by its path again (a link put on the way after the check leads nowhere).
// A file of the saver's own keeps its permissions (set-id bits aside), its
// group, its ACL entries and other extended attributes; any other file
// under the name (another user's, or a link put there during the save) is
// replaced by a file that gets what any program's new file in its folder
// gets (its default ACL included). A file without write permission (made
// read-only) is never replaced, nor anything that is not an ordinary file,
// nor a file in a folder the user may not write (the message names the
// folder).
//
// The new file is hidden, named after the file it replaces with a mark of
// the program and eight letters, four of them a check of the others
// (".ZOBE.INI~zobetcepb-a3ZkQ0rT"), and is locked while its save lives. A
// save cut short by a crash or a kill leaves it behind: the next save of
// the same file removes it, once it is a minute old and no save holds it.
// Nothing else is removed: a name that does not carry its check letters
// ("ZOBE.INI~2025", a user's copy) is not the program's.
//
// A write past the process's file-size limit fails with "o arquivo excede
// o tamanho permitido" instead of ending the process (the signal the
// system sends for it is ignored, unless a handler was set).
namespace SafeSave {

// Whether a name that is a link is written through to the file it leads
// to (what the user set up), or replaced by a file of its own (a file the
// program alone makes, where a link can only be someone else's trap).
enum class Links { Follow, Replace };

// Writes `bytes` to `path`. Returns an empty text when the file was
// replaced; otherwise what went wrong, in Portuguese, naming the file
// ("Não foi possível gravar o arquivo ...: não há espaço livre no disco."),
// with the old file untouched and no temporary file left behind.
QString write(const QString& path, const QByteArray& bytes, Links links = Links::Follow);

// The same, the contents written by `fill` into the device as they are
// made, so that they are never held whole. An exception `fill` throws
// passes on, with the old file untouched and no temporary file left.
// With `why`, the cause alone goes there too ("não há espaço livre no
// disco"), for a caller that says in its own words what was kept.
QString write(const QString& path, const std::function<void(QIODevice&)>& fill, Links links = Links::Follow,
              QString* why = nullptr);

// Why `path` would not be replaced before anything is written (a file made
// read-only, one the user may not write, a folder or a device under the
// name, a folder that cannot be written, another user's link), in the words
// of write()'s messages; empty when nothing stops it.
QString refusal(const QString& path);

// The same, for a link alone: another user's link on the way to `path` or
// under its name, which a save would not follow, named in write()'s words;
// empty when every link there is followed.
QString linkRefusal(const QString& path);

// The cause of a failed step (an errno value), as a user can act on it.
QString cause(int err);

// Who a user id is, as a message names it: the user's name, else "uid N".
QString userName(uid_t uid);

// Makes a write past the process's file-size limit fail (EFBIG, said as
// above) instead of ending the process, unless a handler of the signal the
// system sends for it was set. Every save does it; a program does it first
// thing, before anything else of it (the database engine's lock files)
// writes a file.
void surviveTheSizeLimit();

// The new contents of a file, written beside it (beside the file a link
// leads to) and put in its place by putInPlace(). Removed when it goes
// without having been put in place.
class Temporary : public QFile {
public:
    explicit Temporary(const QString& path, Links links = Links::Follow);
    ~Temporary() override;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Creates and opens the file for reading and writing. False when it
    // cannot be made, or when the file it is to replace must not be
    // replaced (refusal()): osError() and problem() say why.
    bool create();
    // The errno value of the last failure (EISDIR for a folder under the
    // name, 0 for any other refusal).
    int osError() const { return m_error; }
    // Why it failed, in Portuguese (cause() of osError(), or the refusal).
    QString problem() const;
    // Whether it failed because the file it replaces must not be replaced.
    bool refused() const { return !m_refusal.isEmpty(); }
    // Whether the file it replaces was there when it was created.
    bool replacesAFile() const { return m_replaces; }

    // Closes the file and renames it over the one it replaces, after
    // giving it that file's permissions and group when that file is the
    // saver's own (otherwise, as a new file, the permissions the process's
    // mask or the folder's default ACL leaves). With `sync` the bytes reach
    // the disk first, and the new name after them. False on failure, with osError() set and the
    // file still there (remove() or the destructor removes it).
    bool putInPlace(bool sync = true);
    // Whether it is removed when it goes (true until put in place).
    void setAutoRemove(bool on) { m_autoRemove = on; }
    // Closes and removes it (only the file it made: the name may have gone
    // to another since).
    bool remove();
    // Its own name (a file opened by its handle has none of its own).
    QString fileName() const override;

private:
    int m_folder = -1;       // a handle of the folder the file is in
    QByteArray m_name;       // the file's name in it, links followed
    QByteArray m_shown;      // the folder, as a message names it
    QByteArray m_temporary;  // this file's name in it
    int m_lock = -1;         // a second handle, holding the lock until the end
    int m_error = 0;
    QString m_refusal;
    bool m_replaces = false;
    bool m_autoRemove = true;
};

} // namespace SafeSave
