#pragma once
// Quality photos of specimens: fetched by FTP from the maker's server (folder 품질사진)
// into the program folder's img and shown on the calling screen.
#include <QString>
#include <functional>

#include "shell/periphery/periphery_settings.h"

namespace kv {

// What the calling screen offers: its status text box msg and its picture image2.
struct PhotoScreen {
    std::function<void(const QString& text)> set_msg;
    std::function<void(const QString& local_path)> show_picture;  // empty: no picture
};

// A photo name is used only when it is a plain file name: not empty, no folder parts
// ('/', '\', ':' or "."/".."), no control characters. It comes from document data that
// another PC wrote, and goes into an FTP command and a local path.
bool plain_file_name(const QString& name);

// The local copy of a photo: img/ + name under the program folder.
QString local_photo_path(const QString& program_folder, const QString& name);

// ftp_file: fetches "품질사진/" + name into img/ + name when the name holds the company
// code. A transfer that succeeds shows "사진 다운로드 완료" and the photo; one that fails
// "사진 다운로드 미완료" and no photo; a connection that fails shows nothing. Returns
// true when the photo was fetched.
bool ftp_file(const QString& name, const PhotoScreen& screen, const QString& program_folder,
              const PeripherySettings& settings, const QString& company_code);

// What the specimen-register screen does when it shows a document: the photo's name is
// the remark + ".jpg"; the picture is cleared; a local copy is shown as it is, otherwise
// the photo is fetched.
void show_quality_photo(const QString& remark, const PhotoScreen& screen, const QString& program_folder,
                        const PeripherySettings& settings, const QString& company_code);

}  // namespace kv
