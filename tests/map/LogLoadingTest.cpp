// A log's loading as the window drives it, without a window: read a piece
// at a time, counted, ready; a file that is no log or cannot be read said
// so as soon as it shows; a log joined to those shown.
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "map/LogLoading.h"
#include "map/MapLists.h"
#include "support/ListsCsv.h"

namespace {

using quorlan::LoadStage;
using std::chrono::milliseconds;

// A file of `bytes`, read in pieces of at most `piece` bytes; reading fails
// once `failAt` bytes are read. It says it has `size` bytes, where given (a
// file that grows or shrinks as it is read).
class BytesSource : public quorlan::LogSource
{
public:
    BytesSource(std::string bytes, std::size_t piece, std::size_t failAt = std::string::npos,
                std::uint64_t size = std::string::npos)
        : m_bytes(std::move(bytes)), m_piece(piece), m_failAt(failAt),
          m_size(size == std::string::npos ? m_bytes.size() : size)
    {}

    bool Read(char* into, std::size_t size, std::size_t& got) override
    {
        if (m_done >= m_failAt)
            return false;
        got = std::min({size, m_piece, m_bytes.size() - m_done});
        std::memcpy(into, m_bytes.data() + m_done, got);
        m_done += got;
        return true;
    }
    std::uint64_t Size() const override { return m_size; }
    std::uint64_t Done() const override { return m_done; }

private:
    std::string m_bytes;
    std::size_t m_piece;
    std::size_t m_failAt;
    std::uint64_t m_size;
    std::size_t m_done = 0;
};

std::string LogOf(int contacts, const std::string& own = "FN31")
{
    std::string log = "Made by hand<EOH>\n";
    // Each call's contacts five minutes apart (copies of one lie within two).
    for (int n = 0; n < contacts; ++n) {
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d", n / 10 * 5 / 60 % 24, n / 10 * 5 % 60);
        log += "<CALL:4>W" + std::to_string(n % 10) + "AA<QSO_DATE:8>20240601<TIME_ON:4>" + time +
               "<BAND:2>6m<GRIDSQUARE:4>FN" + std::to_string(40 + n % 10) + "<MY_GRIDSQUARE:4>" +
               own + "<EOR>\n";
    }
    return log;
}

// Steps until it is no longer reading or counting; how many steps that took.
int StepToTheEnd(quorlan::LogLoading& loading, std::vector<int>* percents = nullptr)
{
    int steps = 0;
    while (loading.Stage() == LoadStage::Reading || loading.Stage() == LoadStage::Counting) {
        loading.Step(milliseconds(0));
        if (percents && loading.Stage() == LoadStage::Reading)
            percents->push_back(loading.PercentRead());
        ++steps;
    }
    return steps;
}

// However it is read, the log counted is the one read whole; each step of
// no time at all reads one piece, the progress going up as it does.
TEST(LogLoadingTest, ALogReadInPiecesIsCountedAsTheWholeOne)
{
    const std::string bytes = LogOf(200);
    const quorlan::LogTally whole(quorlan::ReadContactLog(bytes));
    auto source = std::make_unique<BytesSource>(bytes, 1000);
    quorlan::LogLoading loading(std::move(source), "log.adi", {nullptr, "JO62", false});
    std::vector<int> percents;
    const int steps = StepToTheEnd(loading, &percents);
    ASSERT_EQ(loading.Stage(), LoadStage::Ready);
    EXPECT_GE(steps, static_cast<int>(bytes.size() / 1000));
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    ASSERT_FALSE(percents.empty());
    EXPECT_GT(percents.back(), 90);
    EXPECT_TRUE(loading.Problems().empty());
    // The log's own locator is home, over the one given.
    EXPECT_EQ(loading.Home(), "FN31");
    const std::shared_ptr<quorlan::LogTally> logs = loading.TakeLogs();
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->Contacts(), 200u);
    EXPECT_EQ(logs->Log().files, std::vector<std::string>{"log.adi"});
    EXPECT_EQ(testing_support::WorkedSquaresCsv(logs->Content()->squares, true),
              testing_support::WorkedSquaresCsv(whole.Content()->squares, true));
}

// A file that is no log is said so from its first piece, not read on; one
// that cannot be read stops where it failed; a log cut short is shown with
// what it holds, and its problem told.
TEST(LogLoadingTest, WhatIsNoLogOrCannotBeReadEndsTheLoadingAtOnce)
{
    std::string noise = "230601_120000    14.074 Rx FT8    -12  0.2 1234 CQ K1ABC FN42\n";
    while (noise.size() < 100000)
        noise += noise;
    auto noLog = std::make_unique<BytesSource>("<html>" + noise, 4096);
    const BytesSource& read = *noLog;
    quorlan::LogLoading notALog(std::move(noLog), "ALL.TXT", {});
    EXPECT_EQ(notALog.Step(milliseconds(1000)), LoadStage::NotALog);
    EXPECT_EQ(read.Done(), 4096u) << "read on past its first piece";

    quorlan::LogLoading failing(std::make_unique<BytesSource>(LogOf(100), 500, 1500), "gone.adi",
                                {});
    StepToTheEnd(failing);
    EXPECT_EQ(failing.Stage(), LoadStage::Failed);
    EXPECT_EQ(failing.TakeLogs(), nullptr);

    const std::string whole = LogOf(3);
    quorlan::LogLoading cut(std::make_unique<BytesSource>(whole.substr(0, whole.size() - 12), 7),
                            "cut.adi", {});
    StepToTheEnd(cut);
    ASSERT_EQ(cut.Stage(), LoadStage::Ready);
    ASSERT_EQ(cut.Problems().size(), 1u);
    EXPECT_NE(cut.Problems()[0].find("no <EOR>"), std::string::npos) << cut.Problems()[0];
    EXPECT_EQ(cut.TakeLogs()->Contacts(), 3u);
}

// A file that grows or shrinks while it is read is shown as far as it was
// read, and said so; one that stays as it was is not. One that said it was
// 250 GB (and room for all it could hold was once made before a byte was
// read, which refused it for want of memory) is read as far as it goes.
TEST(LogLoadingTest, AFileThatChangesSizeWhileItIsReadIsSaidSo)
{
    const std::string bytes = LogOf(50);
    for (const std::uint64_t size :
         {std::uint64_t{bytes.size() - 1000}, std::uint64_t{bytes.size() + 1000},
          std::uint64_t{250'000'000'000}, std::uint64_t{bytes.size()}}) {
        SCOPED_TRACE(size);
        quorlan::LogLoading loading(
            std::make_unique<BytesSource>(bytes, 4096, std::string::npos, size), "log.adi", {});
        StepToTheEnd(loading);
        ASSERT_EQ(loading.Stage(), LoadStage::Ready);
        EXPECT_EQ(loading.TakeLogs()->Contacts(), 50u);
        if (size == bytes.size()) {
            EXPECT_TRUE(loading.Problems().empty());
            continue;
        }
        ASSERT_EQ(loading.Problems().size(), 1u);
        EXPECT_NE(loading.Problems()[0].find("changed size while it was read"), std::string::npos)
            << loading.Problems()[0];
    }
}

// Joined to the logs shown: read, it waits for them to be handed over,
// which leaves what they counted shown but none of their contacts held
// twice; then one log of both, the home kept as it is.
TEST(LogLoadingTest, ALogJoinedToThoseShownIsCountedWithThem)
{
    auto shown = std::make_shared<quorlan::LogTally>(
        quorlan::MergedLogs({quorlan::ReadContactLog(LogOf(5))}, {"first.adi"}));
    std::string log = LogOf(3);
    log.insert(log.find('\n') + 1, "<STATION_CALLSIGN:4>K1ZZ");
    quorlan::LogLoading joining(std::make_unique<BytesSource>(log, 64), "second.adi",
                                {shown, "EM10", false});
    EXPECT_TRUE(joining.Joins());
    StepToTheEnd(joining);
    ASSERT_EQ(joining.Stage(), LoadStage::ReadToJoin);
    EXPECT_EQ(joining.Station(), "K1ZZ");
    EXPECT_FALSE(shown->HandedOver());
    EXPECT_EQ(shown->ContactsIn(quorlan::SquareNumber("FN41")).size(), 1u);
    const std::shared_ptr<const quorlan::MapContent> content = shown->Content();
    joining.JoinWith(shown->HandOverLog());
    EXPECT_TRUE(shown->HandedOver());
    EXPECT_TRUE(shown->Log().contacts.empty());
    EXPECT_EQ(shown->Log().files, (std::vector<std::string>{"first.adi"}));
    // What was counted stays, and nothing is counted again.
    shown->Choose({quorlan::BandNamed("2m"), 0});
    EXPECT_EQ(shown->Content(), content);
    EXPECT_EQ(shown->Contacts(), 5u);
    EXPECT_TRUE(shown->ContactsIn(quorlan::SquareNumber("FN41")).empty());

    StepToTheEnd(joining);
    ASSERT_EQ(joining.Stage(), LoadStage::Ready);
    EXPECT_EQ(joining.Home(), "EM10");
    const std::shared_ptr<quorlan::LogTally> logs = joining.TakeLogs();
    EXPECT_EQ(logs->Log().files, (std::vector<std::string>{"first.adi", "second.adi"}));
    // W0AA to W2AA are in both, at the same time: counted once.
    EXPECT_EQ(logs->Contacts(), 5u);
    EXPECT_EQ(logs->Log().repeated, 3u);
}

TEST(LogLoadingTest, TheRestOfALogShownIsJoinedAsThatLogsOwn)
{
    // What a logger appended to first.adi since it was read, its header
    // long gone: a new contact, and one logged again a minute later.
    const std::string log = LogOf(5);
    auto shown = std::make_shared<quorlan::LogTally>(
        quorlan::MergedLogs({quorlan::ReadContactLog(log), quorlan::ReadContactLog(LogOf(2))},
                            {"first.adi", "second.adi"}));
    const std::uint64_t lines =
        static_cast<std::uint64_t>(std::count(log.begin(), log.end(), '\n'));
    const std::string rest =
        "<CALL:4>W7AA<QSO_DATE:8>20240602<TIME_ON:4>1200<BAND:2>6m<GRIDSQUARE:4>EM12<EOR>\n"
        "<CALL:4>W4AA<QSO_DATE:8>20240601<TIME_ON:4>0001<BAND:2>6m<GRIDSQUARE:4>FN44<EOR>\n";
    quorlan::LoadOptions options{shown, "EM10", false};
    options.continues = 0;
    options.format = quorlan::LogFormat::Adif;
    options.linesBefore = lines;
    quorlan::LogLoading rested(std::make_unique<BytesSource>(rest, 7), "first.adi", options);
    StepToTheEnd(rested);
    ASSERT_EQ(rested.Stage(), LoadStage::ReadToJoin);
    rested.JoinWith(shown->HandOverLog());
    StepToTheEnd(rested);
    ASSERT_EQ(rested.Stage(), LoadStage::Ready);
    EXPECT_EQ(rested.BytesRead(), rest.size());
    EXPECT_EQ(rested.LinesRead(), 2u);
    const std::shared_ptr<quorlan::LogTally> logs = rested.TakeLogs();
    const quorlan::ContactLog& joined = logs->Log();
    EXPECT_EQ(joined.files, (std::vector<std::string>{"first.adi", "second.adi"}));
    EXPECT_EQ(logs->Contacts(), 6u);
    // Logged twice in one file, not in two.
    EXPECT_EQ(joined.relogged, 1u);
    EXPECT_EQ(joined.repeated, 2u);
    const auto added =
        std::find_if(joined.contacts.begin(), joined.contacts.end(),
                     [&](const quorlan::Contact& c) { return joined.CallOf(c) == "W7AA"; });
    ASSERT_NE(added, joined.contacts.end());
    EXPECT_EQ(added->file, 0);
    EXPECT_EQ(added->line, lines + 1);
    const quorlan::LogRows rows = quorlan::LogsOf(joined);
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0].contacts, 7u) << "five read first, two after";
    EXPECT_EQ(shown->Contacts(), 5u) << "the logs shown were changed";
}

} // namespace
