/*
 * Covers what the app keeps on disk and how it reaches the desktop and the speaker. Preferences
 * and device identifiers are checked by building a second object on the same folder, as a restart
 * would. Opening links is tested with a script in place of the desktop's opener, and sounds are
 * rendered to memory and measured.
 */
#include "platform/DesktopDevice.h"
#include "platform/Speaker.h"
#include "tests/support/World.h"

#include <QElapsedTimer>
#include <QFile>

TEST(Preferences, SurviveARestartAndADamagedFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.ini");
    // Quotes, commas, semicolons and a character beyond ASCII could each break a value in an INI
    // file if it were not escaped.
    const QString record = R"({"name":"a, \"b\"; ₹","coins":"5"})";
    Preferences first(path);
    first.set("UserData", record);
    first.set("MusicVolume", 0.25);
    first.save();
    EXPECT_EQ(Preferences(path).text("UserData"), record);
    EXPECT_EQ(Preferences(path).real("MusicVolume"), 0.25);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "yes" is no integer and "nan" no usable volume, so both reads must return the caller's
    // default. The broken lines after them must not stop the file from being saved again.
    file.write("[General]\nIsGuest=yes\nMusicVolume=nan\n\xff\xfe[[[\nUserData=@Variant(\x01");
    file.close();
    Preferences damaged(path);
    EXPECT_EQ(damaged.integer("IsGuest", 7), 7);
    EXPECT_EQ(damaged.real("MusicVolume", 1), 1);
    damaged.set("IsGuest", 1);
    damaged.save();
    EXPECT_EQ(Preferences(path).integer("IsGuest"), 1);
}

TEST(DesktopDevice, KeepsItsIdentifierAndOpensNoLocalFile) {
    const QTemporaryDir one, other;
    DesktopDevice device(one.path(), {});
    EXPECT_EQ(DesktopDevice(one.path(), {}).identifier(), device.identifier());
    EXPECT_NE(DesktopDevice(other.path(), {}).identifier(), device.identifier());
    const Pending<bool> refused = device.openUrl("file:///bin/sh");
    // Refused on the spot: the answer is ready without any event being processed.
    EXPECT_TRUE(refused.await_ready() && !refused.await_resume());
}

TEST(DesktopDevice, SaysWhetherTheDesktopsOpenerFoundAProgramForALink) {
    // A stand-in for the desktop's opener, which exits as one does that found a browser, or none.
    const QTemporaryDir bin;
    QFile opener(bin.filePath("xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // The script appends its argument to a file beside itself, then exits with 0 if the link
    // contains "found" and with 3 otherwise.
    opener.write("#!/bin/sh\necho \"$1\" >> \"${0%/*}/opened\"\ncase \"$1\" in *found*) exit 0;; "
                 "esac\nexit 3\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // With this folder alone on the path, xdg-open resolves to the script. The old path is
    // restored below for later tests.
    qputenv("PATH", bin.path().toUtf8());

    const QTemporaryDir data;
    DesktopDevice device(data.path(), "device");
    for (const auto& [url, opens] :
         {std::pair{"https://found.test/a?b=c d", true}, {"https://none.test/", false}}) {
        const Pending<bool> answer = device.openUrl(url);
        QElapsedTimer waited;
        waited.start();
        // The answer depends on another process ending, which is noticed only while events are
        // processed; five seconds bound the wait.
        while (!answer.await_ready() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(answer.await_ready()) << url;
        EXPECT_EQ(answer.await_resume(), opens) << url;
    }
    qputenv("PATH", path);
    QFile opened(bin.filePath("opened"));
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    // Each link was passed on once and in order, with the space encoded as %20.
    EXPECT_EQ(opened.readAll(), "https://found.test/a?b=c%20d\nhttps://none.test/\n");
}

TEST(Sounds, EachIsAudibleWithoutClippingAndNeedsNoDevice) {
    FrameClock clock;
    AudioMixer mixer;
    SoundManager sounds(mixer, clock);
    Clip block(20 * AudioMixer::sampleRate);
    for (AudioSource* source : sounds.sources()) {
        source->play();
        mixer.render(block);
        source->stop();
        const auto [low, high] = std::ranges::minmax(block);
        // The peak is the larger swing to either side: above 0.05 to be heard, below 1 to avoid
        // clipping.
        EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.05), testing::Lt(1)))
            << source->objectName().toStdString();
    }

    const Speaker speaker(mixer, clock);
    sounds.click.play();
    EXPECT_TRUE(sounds.click.isPlaying());
    // Advancing the clock must bring the click to its end even where no audio device pulls
    // samples.
    clock.advance(1);
    EXPECT_FALSE(sounds.click.isPlaying());
    // 20 * log10(0.1) = -20.
    EXPECT_DOUBLE_EQ(AudioMixer::decibels(0.1), -20);
}
