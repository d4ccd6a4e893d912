#include "platform/Json.h"
#include "platform/Network.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

// Everything from the network is read by parseJson, so a hostile message must cost no more than its length.

namespace {

QByteArray objectOf(int members, const QByteArray& prefix = "key") {
    QByteArray text = "{";
    for (int index = 0; index < members; ++index)
        text +=
            (index ? ",\"" : "\"") + prefix + QByteArray::number(index) + "\":" + QByteArray::number(index);
    return text + "}";
}

QByteArray arrayOf(int elements, const QByteArray& element = "1") {
    QByteArray text = "[";
    for (int index = 0; index < elements; ++index)
        text += (index ? "," : "") + element;
    return text + "]";
}

QByteArray nested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

qint64 msToParse(const QByteArray& text, Json* into = nullptr) {
    QElapsedTimer clock;
    clock.start();
    Json value = parseJson(text);
    const qint64 elapsed = clock.elapsed();
    if (into)
        *into = std::move(value);
    return elapsed;
}

} // namespace

TEST(Json, ValuesWithinTheBoundsAreReadAndOneBeyondAnyBoundIsRefused) {
    // A backend's answer may hold a picture as a list of its bytes, far beyond what a message may.
    for (const auto& [bounds, limits] :
         {std::pair{"message", JsonLimits::message}, {"answer", JsonLimits::answer}}) {
        const int deepest = limits.deepest;
        const int mostMembers = static_cast<int>(limits.mostMembers);
        const int mostElements = static_cast<int>(limits.mostElements);
        const int arrays = static_cast<int>(limits.mostValues / 1001);
        const struct {
            const char* what;
            QByteArray within;
            QByteArray beyond;
        } cases[] = {
            {"depth", nested(deepest), nested(deepest + 1)},
            {"depth inside an object", "{\"a\":" + nested(deepest - 1) + "}",
             "{\"a\":" + nested(deepest) + "}"},
            {"members of an object", objectOf(mostMembers), objectOf(mostMembers + 1)},
            {"elements of an array", arrayOf(mostElements), arrayOf(mostElements + 1)},
            // Small arrays each within their bound, that add up to more values than the text may hold.
            {"values in all", arrayOf(arrays, arrayOf(1000)), arrayOf(arrays + 2, arrayOf(1000))},
        };
        for (const auto& [what, within, beyond] : cases) {
            EXPECT_TRUE(parseJson(within, limits).is_structured()) << bounds << ": " << what;
            EXPECT_TRUE(parseJson(beyond, limits).is_null()) << bounds << ": " << what;
        }
    }
    const QByteArray picture = arrayOf(400'000, "255");
    EXPECT_TRUE(parseJson(picture).is_null());
    EXPECT_EQ(std::ssize(HttpResponse{200, picture}.json()), 400'000);
}

TEST(Json, KeepsTheOrderOfKeysAndTheLastOfARepeatedKeyInTheFirstsPlace) {
    for (const int members : {3, 200}) {
        QByteArray text = objectOf(members);
        text.chop(1);
        text += ",\"key1\":{\"b\":[true,null,\"x\"],\"a\":-2.5},\"z\":\"last\"}";
        const Json value = parseJson(text);
        ASSERT_EQ(std::ssize(value), members + 1) << members;
        EXPECT_EQ(value.begin().key(), "key0");
        EXPECT_EQ(std::next(value.begin()).key(), "key1");
        EXPECT_EQ(toText(at(value, "key1")), R"({"b":[true,null,"x"],"a":-2.5})");
        EXPECT_EQ(at(value, "z"), "last");
        EXPECT_EQ(toText(parseJson(toText(value))), toText(value));
    }
    for (const char* broken : {"{\"a\":1", "[1,]", "{\"a\" 1}", "[1] 2", "", "\"\\ud800", "nul"})
        EXPECT_TRUE(parseJson(broken).is_null()) << broken;
}

// Each of these took seconds and, for the brackets, more than a gigabyte, when the bounds were checked after
// the whole value had been read and each new key was looked for among the earlier ones.
TEST(Json, AHostileMessageIsReadOrRefusedInTimeLinearInItsLength) {
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"40,000 keys", objectOf(40'000)},
        {"80,000 keys with a long common prefix", objectOf(80'000, QByteArray(24, 'k'))},
        {"16 MB of brackets", QByteArray(16 << 20, '[')},
        {"16 MB of short arrays", arrayOf((16 << 20) / 4, "[1]")},
    };
    for (const auto& [what, text] : cases)
        EXPECT_LT(msToParse(text), 250) << what;

    // The most that is let through: objects at the bound, many of them.
    QByteArray widest = arrayOf(JsonLimits::message.mostValues / (JsonLimits::message.mostMembers + 1) - 1,
                                objectOf(JsonLimits::message.mostMembers, QByteArray(24, 'k')));
    Json value;
    EXPECT_LT(msToParse(widest, &value), 1'000);
    ASSERT_TRUE(value.is_array());
    // Lookups look along the members, which the bound keeps cheap even for code that looks up every one.
    QElapsedTimer clock;
    clock.start();
    int found = 0;
    for (const auto& member : at(value, 0).items())
        found += at(at(value, 0), member.key()).is_number();
    EXPECT_EQ(found, JsonLimits::message.mostMembers);
    EXPECT_LT(clock.elapsed(), 50);
}
