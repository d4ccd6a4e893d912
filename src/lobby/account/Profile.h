#pragma once

#include "lobby/shell/Panel.h"

class AuthenticationManager;

/// The profile panel: a page with the player's details, over which an edit form and an avatar chooser stack
/// up. Saving sends the name, the gender and the picture to the backend; a new name costs a fee.
class Profile : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString page READ page NOTIFY changed)
    Q_PROPERTY(QString newName MEMBER newName_ NOTIFY changed)
    Q_PROPERTY(int newGender READ newGender NOTIFY changed)
    Q_PROPERTY(Sprite newUserSprite READ newUserSprite NOTIFY changed)
    Q_PROPERTY(int selectedAvatar MEMBER selectedAvatar_ NOTIFY changed)
    Q_PROPERTY(QString fileNameText MEMBER fileNameText_ NOTIFY changed)
    Q_PROPERTY(bool saving MEMBER saving_ NOTIFY changed)
    Q_PROPERTY(QStringList defaultAvatars READ defaultAvatars CONSTANT)
    Q_PROPERTY(int nameChangeAmount READ nameChangeFee CONSTANT)

public:
    static constexpr int nameChangeAmount = 100;

    Profile(Services& services, const AuthenticationManager& header);

    /// The top of the stack: "edit", "avatars", or empty for the profile page itself.
    QString page() const { return UI_Stack.isEmpty() ? QString() : UI_Stack.last(); }
    Q_INVOKABLE void PushStack(const QString& panel);
    Q_INVOKABLE void PopStack();

    Q_INVOKABLE void SelectGenderMale() { UpdatePlayerGender(UserGender::male); }
    Q_INVOKABLE void SelectGenderFemale() { UpdatePlayerGender(UserGender::female); }
    Q_INVOKABLE void SelectGenderOther() { UpdatePlayerGender(UserGender::other); }
    /// One of the default pictures, or with -1 the player's own.
    Q_INVOKABLE void SelectAvatar(int index);
    Q_INVOKABLE void GetImageFromDeviceAsync();
    Q_INVOKABLE void sendUpdateRequest();

    int newGender() const { return static_cast<int>(newGender_); }
    /// The picture that the next save sends.
    Sprite newUserSprite() const;

signals:
    void changed();

private:
    static QStringList defaultAvatars();
    static int nameChangeFee() { return nameChangeAmount; }
    void onShown() override;
    void onHidden() override;
    void UpdatePlayerGender(UserGender selectedGender);
    Task pickPicture();
    Task save(User record);
    void takeSaved(const UserDetailsUpdateBody& saved, const Sprite& picture);

    const AuthenticationManager& header_;
    QStringList UI_Stack;
    QString newName_;
    UserGender newGender_ = UserGender::Null;
    /// Null while the player has chosen no other picture.
    Sprite chosenSprite_;
    int selectedAvatar_ = -1;
    QString fileNameText_;
    bool saving_ = false;
    /// A save and a file being picked outlive the panel's closing.
    Scope background_;
};
