#include "foundation/programcontext.h"
#include "online/autoupdate.h"
#include "online/gui/onlinetooldialogs.h"
#include "online/httppost.h"
#include "tests/online/syncfakes.h"
#include "tests/support/localepin.h"
#include "tests/support/loopbackhttpserver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString UpdateGroup(const QString& name, const QString& url, const QString& fileName, int32_t sizeKB) {
  return QStringLiteral(
             "<GROUP ID=\"Update\"><ITEM ID=\"Name\" TYPE=\"String\">%1</ITEM>"
             "<ITEM ID=\"URL\" TYPE=\"String\">%2</ITEM><ITEM ID=\"Filename\" TYPE=\"String\">%3</ITEM>"
             "<ITEM ID=\"Filedate\" TYPE=\"DateTime\"><DATETIME Y=\"2025\" MM=\"3\" D=\"7\" H=\"0\" M=\"0\" S=\"0\" "
             "MS=\"0\" /></ITEM><ITEM ID=\"Filesize\" TYPE=\"Integer\">%4</ITEM>"
             "<ITEM ID=\"VersionHi\" TYPE=\"Integer\">2025</ITEM><ITEM ID=\"VersionLo\" TYPE=\"Integer\">4</ITEM>"
             "</GROUP>")
      .arg(name, url, fileName)
      .arg(sizeKB);
}

class AutoUpdate : public testing::Test {
 protected:
  TScopedProgramContext scope;
  TScopedLocale locale{EnglishUS()};
  QTemporaryDir Dir;
  TLoopbackHttpServer Server{[](const TLoopbackRequest& request) {
    if (request.Target == "/files/setup.exe")
      return TLoopbackReply::Ok("application/octet-stream", QByteArray("MZ-update-bytes"));
    if (request.Target == "/files/notes.txt")
      return TLoopbackReply::Ok("text/plain", QByteArray("notes"));
    return TLoopbackReply::WithStatus(404, "Not Found", "text/plain", "gone");
  }};
  TScriptedTransport Transport;
  TAutoUpdateForm Form;

  void SetUp() override {
    Form.Transport = &Transport;
    Form.DownloadFolder = Dir.filePath(QStringLiteral("updates"));
    Form.FVersionHi = 2025;
    Form.FVersionLo = 3;
    Form.FSport = 2;
    Form.FOrganization = 104;
  }
  void Offer(const QString& groups) {
    Transport.SetScript([groups](const QString&) {
      return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") + groups +
                                                     QStringLiteral("</GROUP>"))};
    });
  }
};

TEST_F(AutoUpdate, TheRequestCarriesTheProductAndTheRowsShowTheOffer) {
  Offer(UpdateGroup("Program", Server.Url("/files/setup.exe"), "setup.exe", 1023) +
        UpdateGroup("Help", Server.Url("/files/notes.txt"), "notes.txt", 1536));
  Form.Check();
  ASSERT_EQ(Transport.Requests().size(), 1u);
  const QString request = Transport.Requests()[0];
  EXPECT_TRUE(request.contains(QStringLiteral("AUTOUPDATE")));
  for (const char* item : {"<ITEM ID=\"OrganizationID\" TYPE=\"Integer\">104</ITEM>",
                           "<ITEM ID=\"ProductGroupID\" TYPE=\"Integer\">1</ITEM>",
                           "<ITEM ID=\"SportID\" TYPE=\"Integer\">2</ITEM>",
                           "<ITEM ID=\"VersionHi\" TYPE=\"Integer\">2025</ITEM>",
                           "<ITEM ID=\"VersionLo\" TYPE=\"Integer\">3</ITEM>",
                           "<ITEM ID=\"LanguageID\" TYPE=\"Integer\">1</ITEM>"})
    EXPECT_TRUE(request.contains(QString::fromLatin1(item))) << item;
  EXPECT_EQ(Form.Page, TAutoUpdateForm::pgList);
  ASSERT_EQ(Form.Rows.size(), 2u);
  EXPECT_EQ(Form.Rows[0].Caption, QStringLiteral("Program"));
  EXPECT_EQ(Form.Rows[0].Version, QStringLiteral("2025.4"));
  EXPECT_EQ(Form.Rows[0].Date, QStringLiteral("07-Mar-2025"));
  EXPECT_EQ(Form.Rows[0].Size, QStringLiteral("1023 KB"));
  EXPECT_EQ(Form.Rows[1].Size, QStringLiteral("1.5 MB"));
  EXPECT_TRUE(Form.Rows[1].Checked);
}

// A catalogue that cannot be had is not told: the check ends as one without updates.
TEST_F(AutoUpdate, AnEmptyOrFailedCatalogueMeansNoUpdates) {
  const struct {
    const char* Name;
    TSyncReply Reply;
  } cases[] = {
      {"an empty catalogue", {0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))}},
      {"the platform's error", {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(2000, QStringLiteral("busy")))}},
      {"no connection", {syncNoConnection, QString()}},
      {"a broken reply", {0, QStringLiteral("<KORVELXML><GROUP")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TAutoUpdateForm form;
    form.Transport = &Transport;
    Transport.SetScript([&c](const QString&) { return c.Reply; });
    form.Check();
    EXPECT_TRUE(form.Closed);
    EXPECT_EQ(form.UpdateStatus, TAutoUpdateForm::usNoUpdates);
    EXPECT_TRUE(form.Rows.empty());
    EXPECT_EQ(form.StatusMessage(), QStringLiteral("No updates are available."));
  }
}

TEST_F(AutoUpdate, CheckedFilesLandPrivateUnderACleanedNameAndAreNotExecutable) {
  Offer(UpdateGroup("Program", Server.Url("/files/setup.exe"), "..\\..\\evil/../.setup.exe", 10) +
        UpdateGroup("Help", Server.Url("/files/notes.txt"), "notes.txt", 1));
  Form.Check();
  Form.Rows[1].Checked = false;
  Form.Download();
  EXPECT_EQ(Form.UpdateStatus, TAutoUpdateForm::usDownloaded);
  EXPECT_TRUE(Form.Closed);
  const QString file = QDir(Form.DownloadFolder).filePath(QStringLiteral("setup.exe"));
  QFile downloaded(file);
  ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
  EXPECT_EQ(downloaded.readAll(), QByteArray("MZ-update-bytes"));
  EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther |
                                         QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
  EXPECT_EQ(QFile::permissions(Form.DownloadFolder) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
  EXPECT_TRUE(Form.FProductUpdates[0].FDownloaded);
  EXPECT_EQ(Form.FProductUpdates[0].FResponseCode, 200);
  EXPECT_FALSE(Form.FProductUpdates[1].FDownloaded);
  EXPECT_FALSE(QFile::exists(QDir(Form.DownloadFolder).filePath(QStringLiteral("notes.txt"))));
  EXPECT_TRUE(Form.StatusMessage().contains(QDir::toNativeSeparators(Form.DownloadFolder)));
}

TEST_F(AutoUpdate, AFailedDownloadLeavesNoFileAndStopsTheRest) {
  Offer(UpdateGroup("Gone", Server.Url("/files/missing.exe"), "missing.exe", 10) +
        UpdateGroup("Program", Server.Url("/files/setup.exe"), "setup.exe", 10));
  Form.Check();
  Form.Download();
  EXPECT_EQ(Form.UpdateStatus, TAutoUpdateForm::usDownloadFailed);
  EXPECT_FALSE(Form.Closed);
  EXPECT_EQ(Form.Page, TAutoUpdateForm::pgProgress);
  EXPECT_EQ(Form.FProductUpdates[0].FResponseCode, 404);
  EXPECT_TRUE(QDir(Form.DownloadFolder).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(Server.Requests().size(), 1u);
}

TEST_F(AutoUpdate, DownloadIsOfferedWhileARowIsChecked) {
  Offer(UpdateGroup("Program", Server.Url("/files/setup.exe"), "setup.exe", 10) +
        UpdateGroup("Help", Server.Url("/files/notes.txt"), "notes.txt", 1));
  TFormAutoUpdate dialog(Form);
  dialog.StartCheck();
  ASSERT_EQ(dialog.List()->topLevelItemCount(), 2);
  EXPECT_TRUE(dialog.DownloadButton()->isEnabled());
  dialog.List()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  dialog.List()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(dialog.DownloadButton()->isEnabled());
  dialog.List()->topLevelItem(1)->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(dialog.DownloadButton()->isEnabled());
  dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(Form.UpdateStatus, TAutoUpdateForm::usCancelled);
}

TEST(HttpGet, RefusesWhatItNeverFetchesAndKeepsToItsCap) {
  TLoopbackHttpServer server([](const TLoopbackRequest&) {
    return TLoopbackReply::Ok("application/octet-stream", QByteArray(4096, 'x'));
  });
  struct TCase {
    const char* Name;
    QString Url;
    qint64 MaxBytes;
    bool Cancel;
    THttpPostError Error;
  };
  const TCase cases[] = {
      {"plain http elsewhere", QStringLiteral("http://example.org/file"), 1 << 20, false, THttpPostError::Refused},
      {"not a web address", QStringLiteral("file:///etc/passwd"), 1 << 20, false, THttpPostError::Refused},
      {"beyond the cap", server.Url(QStringLiteral("/big")), 1000, false, THttpPostError::TooLarge},
      {"stopped by its caller", server.Url(QStringLiteral("/big")), 1 << 20, true, THttpPostError::Transfer},
      {"whole", server.Url(QStringLiteral("/big")), 1 << 20, false, THttpPostError::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    THttpGetRequest request;
    request.Url = c.Url;
    request.MaxBytes = c.MaxBytes;
    if (c.Cancel)
      request.Progress = [](qint64, qint64) { return false; };
    const THttpPostResult result = HttpGet(request, target);
    EXPECT_EQ(result.Error, c.Error) << result.ErrorText.toStdString();
    if (c.Error == THttpPostError::None) {
      EXPECT_EQ(result.Status, 200);
      EXPECT_EQ(target.data().size(), 4096);
    }
  }
}

}  // namespace

namespace {
// Cancel during a transfer closes with status 1, then the broken transfer makes it 4, and no
// part of the file stays.
TEST_F(AutoUpdate, CancelDuringATransferLeavesNothingBehind) {
  TLoopbackHttpServer stalling([](const TLoopbackRequest&) { return TLoopbackReply::StallUntilClientLeaves(); });
  Offer(UpdateGroup("Program", stalling.Url("/files/setup.exe"), "setup.exe", 10));
  Form.Check();
  QTimer::singleShot(200, [this] { Form.Cancel(); });
  Form.Download();
  EXPECT_EQ(Form.UpdateStatus, TAutoUpdateForm::usDownloadFailed);
  EXPECT_TRUE(Form.Closed);
  EXPECT_TRUE(QDir(Form.DownloadFolder).entryList(QDir::Files).isEmpty());
}
}  // namespace
