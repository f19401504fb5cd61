/*
 * Builds and posts play-log records as multipart form posts. init stores the target and makes the
 * tsendhttp client. saveLevel empties the client's parts and refills them with one record's fields
 * through saveVar, and sendToServer posts them to port 80 without reading the reply. sendLog walks
 * playLogList, doing both for each record; lastSendTime throttles it and one shared deadline cuts
 * it off. createPostHeader and closePostHeader fill the post lines and their Content-length by
 * themselves, and sendToServer does not read post.
 */
#include "tools/PlaylogSender.h"

#include <chrono>
#include <ctime>

#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/PlayLog.h"

const std::string version = "v1.0";

// post starts as 100 empty lines, so the 13 lines of createPostHeader need no growth.
TPlaylogSender::TPlaylogSender() : post(100) {}

int TPlaylogSender::init(const std::string& script, const std::string& host, const std::string& ref) {
    target_script = script;
    target_host = host;
    referer = ref;
    // A new client replaces any earlier one along with the parts it held; before init, saveVar and
    // saveLevel add nothing.
    http_post = std::make_unique<tsendhttp>();
    return 0;
}

std::string TPlaylogSender::createCSUM(const std::string& text) {
    // A given text comes back unchanged. Only an empty one gets a generated value: the date's
    // characters without spaces, then the time's digits without colons, then 40 letters.
    if (!text.empty()) return text;
    std::string out;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%d %b %Y", &local);
    for (const char* c = buf; *c; ++c)
        if (*c != ' ') out += *c;
    std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    for (const char* c = buf; *c; ++c)
        if (*c != ':') out += *c;
    // A generator of its own, seeded from the clock: the game's one generator
    // keeps its fixed sequence.
    int64_t seed = static_cast<int64_t>(platform::millisecs()) % 2147483647;
    // Keeps the seed in 1 to 2147483646: a reading that leaves 0 or less is shifted up, so the
    // generator is never seeded with 0.
    if (seed <= 0) seed += 2147483646;
    platform::ParkMiller letters(static_cast<int32_t>(seed));
    for (int i = 0; i < 40; ++i) out += static_cast<char>(97 + letters.next() % 26);
    return out.empty() ? "0" : out;
}

int TPlaylogSender::createPostHeader() {
    if (post.size() < 13) post.resize(13);
    post[0] = "POST http://" + target_host + target_script + " HTTP/1.1";
    post[1] = "User-Agent: Wendlow";
    post[2] = "Host: " + target_host;
    post[3] = "Accept: text/html, image/png, image/jpeg, image/gif, image/x-xbitmap, */*";
    post[4] = "Accept-Language: de, en";
    post[5] = "Accept-Charset: windows-1252;q=1.0, utf-8;q=1.0, utf-16;q=1.0, iso-8859-1;q=0.6, *;q=0.1";
    post[6] = "Accept-Encoding: deflate, *;q=0";
    post[7] = "Referer: " + referer;
    post[8] = "Connection: Keep-Alive, TE";
    post[9] = "TE: deflate, gzip, chunked, identity, trailers";
    post[10] = "Content-length: ?";
    post[11] = "Content-Type: multipart/form-data; boundary=---------------------------23281168279961";
    post[12] = "";
    lastLine = 12;
    return 0;
}

int TPlaylogSender::closePostHeader() {
    // Two empty lines are set after lastLine; they are not counted in the length.
    const size_t need = static_cast<size_t>(lastLine < 0 ? 0 : lastLine) + 3;
    if (post.size() < need) post.resize(need);
    post[need - 2] = "";
    post[need - 1] = "";
    long long sum = 0;
    for (int i = 12; i <= lastLine; ++i)
        sum += static_cast<long long>(platform::utf8ToU32(post[static_cast<size_t>(i)]).size()) + 2;
    if (post.size() < 11) post.resize(11);
    post[10] = "Content-length: " + std::to_string(sum);
    return 0;
}

int TPlaylogSender::sendToServer(platform::Deadline deadline) {
    // Returns 1 with or without a client, so the result says nothing about delivery.
    if (!http_post) return 1;
    http_post->send(target_host, 80, target_script, deadline);  // the reply is not read
    return 1;
}

int TPlaylogSender::saveVar(const std::string& name, const std::string& value) {
    if (http_post) http_post->addinput(name, value);
    return 0;
}

std::string TPlaylogSender::returnTime(int seconds) {
    const int rest = seconds % 60;
    // Minutes are not wrapped at 60 and seconds get a leading zero: 125 gives "2:05", 3600 gives
    // "60:00".
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

int TPlaylogSender::saveLevel(const TPlayLog& r) {
    if (!http_post) return 0;
    // Clearing first makes each post carry only this record's fields, in the order they are added
    // below.
    http_post->inputs.clear();
    auto num = [&](const std::string& name, int value) { saveVar(name, std::to_string(value)); };
    saveVar("version", version);
    saveVar("playerName", playerName ? playerName() : std::string());
    num("id", r.id);
    num("nrLevelu", r.nrLevelu);
    num("nrStageu", r.nrStageu);
    num("zaliczony", r.zaliczony);
    num("levelTime", r.levelTime);
    saveVar("levelTimeMS", returnTime(r.levelTime));
    num("byloContinue", r.byloContinue);
    num("score", r.score);
    saveVar("matchType", r.matchType);
    num("puzzlesAtLevel", r.puzzlesAtLevel);
    saveVar("availableChips", r.availableChips);
    num("chipsCount", static_cast<int>(rozbijTekst(r.availableChips, " ", "", "").size()));
    num("tilesToBrake", r.tilesToBrake);
    saveVar("lastTileBrakeTime", returnTime(r.lastTileBrakeTime));
    num("biggestMatch", r.biggestmatch);
    num("iloscMatch3", r.iloscMatchy);
    num("match4", r.match4);
    num("match5", r.match5);
    num("match6", r.match6);
    num("match6orMore", r.matchMore);
    // Field names count from 1: powerUps[0] goes out as powerUp1.
    for (int i = 0; i < 10; ++i) num("powerUp" + std::to_string(i + 1), r.powerUps[i]);
    int j = 1;
    for (const std::string& t : r.puzzleChipsPickUptimes)
        saveVar("puzzlePickUpTime_" + std::to_string(j++), returnTime(rcmIntReading(t)));
    for (int k = 0; k < 6; ++k) num("bonus" + std::to_string(k + 1) + "_usage", r.howManyBonus[k]);
    saveVar("avgChain", rcmFormatFloat(r.sredniChain));
    return 0;
}

int TPlaylogSender::sendLog() {
    // A reading below the last one (the clock wrapped) also counts as too soon.
    if (static_cast<int64_t>(platform::millisecs()) - lastSendTime < 5000) return 0;
    // The time is stored before any post, so an upload that fails or runs out of time still holds
    // off the next one for 5000 ms.
    lastSendTime = static_cast<int64_t>(platform::millisecs());
    // One deadline covers the whole upload, not each post: every post's lookup, connect and reply
    // wait end by it.
    const platform::Deadline deadline = now() + std::chrono::milliseconds(uploadBudgetMs);
    playLogList.forEach([&](const TPlayLogPtr& r) {
        if (now() >= deadline) return false;  // a dead server has had its time; the rest go next time
        saveLevel(*r);
        sendToServer(deadline);
        return true;
    });
    return 0;
}
