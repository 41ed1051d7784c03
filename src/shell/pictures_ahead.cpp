#include "shell/pictures_ahead.h"

#include <QImageReader>
#include <QThread>

namespace kv {

PicturesAhead::PicturesAhead() = default;

PicturesAhead::~PicturesAhead()
{
    if (thread_) thread_->wait();
}

void PicturesAhead::start(const QStringList& files)
{
    if (thread_ || files.isEmpty()) return;
    {
        QMutexLocker lock(&mutex_);
        pending_ = files;
    }
    thread_.reset(QThread::create([this, files] {
        for (const QString& f : files) {
            // The reader QPixmap(file) reads with, so the pixels are the same.
            QImage img = QImageReader(f).read();
            QMutexLocker lock(&mutex_);
            pending_.removeOne(f);
            done_.insert(f, std::move(img));
            read_.wakeAll();
        }
    }));
    thread_->start();
}

QImage PicturesAhead::image(const QString& file)
{
    {
        QMutexLocker lock(&mutex_);
        while (pending_.contains(file)) read_.wait(&mutex_);
        auto it = done_.constFind(file);
        if (it != done_.constEnd()) return *it;
    }
    return QImageReader(file).read();
}

void PicturesAhead::forget()
{
    if (thread_) thread_->wait();
    QMutexLocker lock(&mutex_);
    done_.clear();
}

QPixmap PicturesAhead::pixmap(const QString& file) { return QPixmap::fromImage(image(file)); }

}  // namespace kv
