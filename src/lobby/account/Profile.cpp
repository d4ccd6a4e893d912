/*
 * Lets a player edit name, gender and picture, and saves them. The choices gather in members while
 * the pages stack up, and sendUpdateRequest hands a copy of the session's record to save. That
 * coroutine takes the fee for a new name, posts the form, settles the fee by the outcome and
 * writes the result back to the session through takeSaved. Picking a file and saving run in
 * background_, so the session may belong to someone else by the time they resume.
 */
#include "lobby/account/Profile.h"

#include "lobby/account/AuthenticationManager.h"
#include "lobby/shell/UIManager.h"
#include "session/AvatarSets.h"
#include "session/ImageCompression.h"

namespace {

// 64 times 1,048,576, or 67,108,864 bytes. No more than this is read of a longer file.
constexpr qint64 largestPictureBytes = 64 << 20;

/// The middle square of the picture in a file. The upload would stretch a picture of any other shape.
Sprite squareFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logError("Error reading image file directly: " + file.errorString());
        return {};
    }
    const QImage image = Sprite::fromBytes(file.read(largestPictureBytes)).image();
    // For a picture of 1200 by 800 the side is 800, and the copy starts at x = 200, y = 0.
    const int side = std::min(image.width(), image.height());
    return Sprite(image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side));
}

} // namespace

Profile::Profile(Services& services, const AuthenticationManager& header)
    : Panel(services, "profilePanel", "Lobby/ProfileView"), header_(header) {
    // A picture chosen for one account must not go out with another's save.
    for (const auto event : {&UserEvents::OnUserLoggedIn, &UserEvents::OnUserLoggedOut})
        connect(&services.events, event, this, [this] { SelectAvatar(-1); });
    // Until another picture is chosen, newUserSprite shows the header's, so a change there is a
    // change here.
    connect(&header, &AuthenticationManager::userAvatarChanged, this, &Profile::changed);
}

QStringList Profile::defaultAvatars() {
    return AvatarSets::names(AvatarSets::Avatars);
}

Sprite Profile::newUserSprite() const {
    return chosenSprite_.isNull() ? header_.userAvatar() : chosenSprite_;
}

void Profile::onShown() {
    fileNameText_.clear();
    emit changed();
    if (services_.session.UserData())
        scope_.start(services_.api.FetchUserProfile());
}

// The next visit starts on the profile page again, and its first PushStack refills the name and
// gender from the session. A chosen picture is kept.
void Profile::onHidden() {
    UI_Stack.clear();
    emit changed();
}

void Profile::PushStack(const QString& panel) {
    // A page is on the stack at most once, so one PopStack is enough to leave it.
    if (panel.isEmpty() || UI_Stack.contains(panel))
        return;
    // Only the first: a visit to the avatar chooser keeps what has been typed.
    if (const auto& record = services_.session.UserData(); record && UI_Stack.isEmpty()) {
        newName_ = record->name;
        newGender_ = record->userGender;
    }
    UI_Stack << panel;
    emit changed();
}

void Profile::PopStack() {
    if (!UI_Stack.isEmpty())
        UI_Stack.removeLast();
    emit changed();
}

void Profile::UpdatePlayerGender(UserGender selectedGender) {
    newGender_ = selectedGender;
    emit changed();
}

void Profile::SelectAvatar(int index) {
    const QStringList defaults = defaultAvatars();
    selectedAvatar_ = index;
    if (index == -1) {
        chosenSprite_ = {};
    } else if (index >= 0 && index < defaults.size()) {
        chosenSprite_ = AvatarSets::sprite(defaults[index]);
        // The index counts from 0 and the label from 1: index 0 reads "Avatar 1".
        fileNameText_ = "Avatar " + QString::number(index + 1);
    }
    emit changed();
}

void Profile::GetImageFromDeviceAsync() {
    if (!services_.device.isPickerBusy())
        background_.start(pickPicture());
}

Task Profile::pickPicture() {
    const QString picked = co_await services_.device.pickImage();
    if (picked.isEmpty()) {
        logInfo("Operation cancelled");
        co_return;
    }
    // The picker may answer with a file URL or a plain path. A path that does not exist as given
    // is looked up in the data folder.
    const QString path = picked.startsWith("file://") ? QUrl(picked).toLocalFile() : picked;
    const Sprite picture =
        squareFromFile(QFile::exists(path) ? path : services_.device.dataFolder() + '/' + path);
    if (picture.isNull()) {
        services_.ui.DisplayMessage("That file is not a PNG or JPEG picture.");
        co_return;
    }
    chosenSprite_ = picture;
    // The picture is now none of the default ones, so none may stay marked as selected.
    selectedAvatar_ = -1;
    fileNameText_ = QFileInfo(path).fileName();
    emit changed();
}

// One save at a time, and only for a signed-in player. The record is passed by value, so save
// keeps comparing with the account it began with, whatever the session holds later.
void Profile::sendUpdateRequest() {
    if (!saving_ && services_.session.UserData())
        background_.start(save(*services_.session.UserData()));
}

Task Profile::save(User record) {
    // A blank name means no change. Spaces at the ends are dropped before the comparison below, so
    // they alone never cost a fee.
    const QString name = newName_.trimmed().isEmpty() ? record.name : newName_.trimmed();
    const UserGender gender = newGender_ == UserGender::Null ? record.userGender : newGender_;
    // Held from here on, so that a picture chosen while the requests are out does not end up in
    // the session as the saved one.
    const Sprite picture = newUserSprite();
    // The backend knows two genders only.
    const UserDetailsUpdateBody body{name,
                                     record.invite_code,
                                     record.email,
                                     record.phone,
                                     gender == UserGender::female ? "female" : "male",
                                     ImageCompression::CompressAndEncodeImage(picture)};
    const bool renamed = name != record.name;
    saving_ = true;
    emit changed();
    // The fee is taken first, so that a name is never changed for free. It goes back unless the name changes.
    Stake fee;
    if (renamed) {
        logInfo("Name Changed from " + record.name + " to " + name);
        const QString code = record.code.isEmpty() ? record.invite_code : record.code;
        // With a fee of 100, a balance of 100 is enough. With 99 no stake is made and the fee
        // stays empty, which is why covered is tested again after the wait.
        const bool covered = services_.session.balance() >= nameChangeAmount;
        if (covered)
            fee = services_.coins.stake(code, nameChangeAmount, "updateuserscoinapi.php/");
        const Pending<bool> taken = fee.landed();
        const bool paid = co_await taken;
        if (!covered || !paid) {
            saving_ = false;
            emit changed();
            // A fee that the balance covers and that did not land failed for want of a connection.
            const bool stillCovered =
                services_.coins.shownBalance(code, services_.session.balance()) >= nameChangeAmount;
            // If the balance was 150 at the start and is shown as 60 after the failure, the player
            // is told the price. If it is still 150, the connection is blamed.
            services_.ui.DisplayMessage(
                covered && stillCovered
                    ? QString("Check your connection!")
                    : QString("A new name costs %1 coins, which your balance does not cover.")
                          .arg(nameChangeAmount));
            co_return;
        }
    }
    const HttpResponse answer =
        co_await services_.http.post(services_.api.baseURL + "updateuserprofileapi.php", body.toJson());
    saving_ = false;
    emit changed();
    // An answer that arrived may still be a refusal, so the status in it must agree too.
    const bool saved = !answer.failed() && textAt(answer.json(), "status") == "success";
    if (!saved && renamed) {
        // A lost answer may hide a change that was made, which the fee is for.
        co_await services_.api.FetchUserProfile();
        if (services_.session.UserData() && services_.session.UserData()->name == name)
            fee.keep();
    }
    // Returning before PopStack leaves the form open with what was typed, ready for another try. A
    // refusal by the backend closes the page instead.
    if (answer.failed()) {
        logError("Error While Sending Profile Update: " + answer.error);
        services_.ui.DisplayMessage("Check your connection!");
        co_return;
    }
    logInfo("Update Profile Response: " + forLog(answer.body));
    PopStack();
    if (!saved) {
        logWarning("Profile update returned non-success: " + forLog(answer.body));
        services_.ui.DisplayMessage(textAt(answer.json(), "message"));
        co_return;
    }
    // Settled before the check of the account below: the name was changed for the account that
    // paid, whoever is signed in now.
    fee.keep();
    // Someone else may have logged in meanwhile, and must not get the name.
    if (!services_.session.UserData() || services_.session.code() != record.invite_code)
        co_return;
    takeSaved(body, picture);
    if (renamed)
        co_await services_.api.FetchUserProfile();
}

// Needs a signed-in record, which save has checked just before. It edits a copy and stores it
// whole, then raises the event, so listeners see all the new values together. The sprite is handed
// over as it is, which spares decoding the encoded avatar.
void Profile::takeSaved(const UserDetailsUpdateBody& saved, const Sprite& picture) {
    User record = *services_.session.UserData();
    record.name = saved.name;
    record.gender = saved.gender;
    record.userGender = UserHelper::StringToGender(saved.gender);
    record.avatar = saved.avatar;
    record.avatarSprite = picture;
    services_.session.store(record);
    services_.events.TriggerUserUpdatedEvent();
}
