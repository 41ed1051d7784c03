#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QStringList>
#include <QWaitCondition>
#include <memory>

class QThread;

namespace kv {

// Picture files read on a thread of their own while the program's thread goes on: the
// start-up's pictures (the program's icon, the banner, the splash and the toolbar's
// buttons) are decoded while the stores open and the main window is built. A picture is
// made on the program's thread from what was read, exactly as one read there from its file;
// a file never asked for ahead, or not read yet, is read there and then.
class PicturesAhead {
public:
    PicturesAhead();
    ~PicturesAhead();  // waits for the reading thread
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Starts reading the files (local paths), in their order; once per run.
    void start(const QStringList& files);
    // The file's picture as QPixmap(file) gives it: null when it cannot be read. A file
    // read ahead is waited for only as long as its own reading takes.
    QPixmap pixmap(const QString& file);
    // Its decoded image; null when it cannot be read.
    QImage image(const QString& file);
    // Lets go of what was read, once the start-up has taken its pictures.
    void forget();

private:
    std::unique_ptr<QThread> thread_;
    QMutex mutex_;
    QWaitCondition read_;
    QStringList pending_;          // asked for and not read yet
    QHash<QString, QImage> done_;  // read, by path
};

}  // namespace kv
