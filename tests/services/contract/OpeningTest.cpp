#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Text.h"
#include "services/Abertura.h"
#include "services/Database.h"
#include "services/banco/Schema.h"
#include "services/banco/SqliteSession.h"

namespace services {
namespace {

using Motivo = FalhaDeAbertura::Motivo;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

/// Why the database does not open, and its words; fails the test when it opens.
std::pair<Motivo, std::string> WhyNot(const std::string& address) {
  static const StoppedClock clock;
  try {
    AbrirBanco(address, clock, "RECEPCAO");
  } catch (const FalhaDeAbertura& failure) {
    return {failure.Qual(), failure.what()};
  }
  ADD_FAILURE() << address << " was opened";
  return {};
}

std::string Contents(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

/// Addresses and files that are no database of the cash desk.
class OpeningFilesTest : public testing::Test {
 protected:
  std::string Written(const std::string& name, const std::string& contents) {
    std::ofstream(folder_.File(name), std::ios::binary) << contents;
    return folder_.File(name);
  }
  /// Opening fails for this reason, and leaves file and folder as they were.
  std::string ExpectRefused(Motivo expected, const std::string& file) {
    const std::string before = Contents(file);
    const std::size_t files = FilesIn(folder_.Path());
    const auto [why, words] = WhyNot("sqlite:" + file);
    EXPECT_EQ(expected, why) << words;
    EXPECT_EQ(before, Contents(file)) << words;
    EXPECT_EQ(files, FilesIn(folder_.Path())) << words;
    return words;
  }

  support::TemporaryFolder folder_;
};

TEST_F(OpeningFilesTest, AddressesThatAreNone) {
  for (const char* address : {"", "clinica.db", "sqlite:", "mysql:host=x", "postgres:dbname=x"}) {
    EXPECT_EQ(Motivo::kEnderecoInvalido, WhyNot(address).first) << address;
    EXPECT_THROW(CriarBanco(address), FalhaDeAbertura) << address;
  }
}

TEST_F(OpeningFilesTest, NoSuchFile) {
  const std::string file = folder_.File("não existe.db");
  EXPECT_EQ("O banco de dados '" + file +
                "' não existe. Confira o caminho ou crie-o com: "
                "caixa-banco sqlite:" +
                file + " criar",
            ExpectRefused(Motivo::kNaoExiste, file));
  EXPECT_EQ(Motivo::kNaoExiste, WhyNot("sqlite:" + folder_.File("sem/pasta.db")).first);
  EXPECT_THROW(CriarBanco("sqlite:" + folder_.File("sem/pasta.db")), FalhaDeAbertura);
}

TEST_F(OpeningFilesTest, SomethingElse) {
  const std::string text = Written("notas.txt", std::string(5000, 'n'));
  EXPECT_THAT(ExpectRefused(Motivo::kNaoEBanco, text), HasSubstr("não é um banco de dados"));
  EXPECT_EQ(Motivo::kNaoEBanco, WhyNot("sqlite:" + folder_.Path().string()).first);
  EXPECT_THROW(CriarBanco("sqlite:" + text), FalhaDeAbertura);
  EXPECT_EQ(std::string(5000, 'n'), Contents(text));
  const std::string few = Written("poucas.txt", "oi");
  ExpectRefused(Motivo::kNaoEBanco, few);
  EXPECT_THROW(CriarBanco("sqlite:" + few), FalhaDeAbertura);
  EXPECT_EQ("oi", Contents(few));
  const std::string other = folder_.File("outro.db");
  SqliteSession(other, SqliteSession::File::kMayBeNew).RunScript("CREATE TABLE agenda (x)");
  ExpectRefused(Motivo::kNaoEBanco, other);
  EXPECT_THROW(CriarBanco("sqlite:" + other), FalhaDeAbertura);
}

TEST_F(OpeningFilesTest, AnEmptyFileWaitsToBeCreated) {
  const std::string file = Written("vazio.db", "");
  EXPECT_THAT(ExpectRefused(Motivo::kNaoCriado, file), HasSubstr("está vazio"));
  CriarBanco("sqlite:" + file);
  const StoppedClock clock;
  EXPECT_NE(nullptr, AbrirBanco("sqlite:" + file, clock, "RECEPCAO"));
}

TEST_F(OpeningFilesTest, ACutOffFileIsToldAndNotMended) {
  const std::string file = folder_.File("cortado.db");
  CriarBanco("sqlite:" + file);
  fs::resize_file(file, fs::file_size(file) / 2);
  const std::string before = Contents(file);
  EXPECT_EQ(Motivo::kOutro, WhyNot("sqlite:" + file).first);
  EXPECT_EQ(before, Contents(file));
}

TEST_F(OpeningFilesTest, HeldByAnotherProgram) {
  const std::string file = folder_.File("preso.db");
  CriarBanco("sqlite:" + file);
  SqliteSession holder(file, SqliteSession::File::kMustExist);
  holder.RunScript("PRAGMA locking_mode = EXCLUSIVE");
  holder.RunScript("BEGIN EXCLUSIVE");
  const auto [why, words] = WhyNot("sqlite:" + file);
  EXPECT_EQ(Motivo::kOcupado, why);
  EXPECT_EQ("O banco de dados '" + file +
                "' está em uso exclusivo por outro programa. Feche esse "
                "programa e tente de novo.",
            words);
  const std::string before = Contents(file);
  EXPECT_THROW(CriarBanco("sqlite:" + file), FalhaDeAbertura);
  EXPECT_EQ(before, Contents(file));
}

/// Runs `check` in a process without root's rights, which may write everywhere.
bool HoldsWithoutRoot(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status == 0;
}

TEST_F(OpeningFilesTest, NoRightsToReadOrWrite) {
  const std::string file = folder_.File("alheio.db");
  CriarBanco("sqlite:" + file);
  const auto isRefused = [&] {
    const auto [why, words] = WhyNot("sqlite:" + file);
    return why == Motivo::kSemPermissao && words.find(file) != std::string::npos;
  };
  chmod(folder_.Path().c_str(), 0777);
  for (const mode_t mode : {0000, 0222, 0444}) {
    chmod(file.c_str(), mode);
    EXPECT_TRUE(HoldsWithoutRoot(isRefused)) << mode;
  }
  chmod(file.c_str(), 0666);
  chmod(folder_.Path().c_str(), 0555);
  EXPECT_TRUE(HoldsWithoutRoot(isRefused)) << "a folder that takes no journal";
  EXPECT_TRUE(HoldsWithoutRoot([&] {
    try {
      CriarBanco("sqlite:" + folder_.File("novo.db"));
    } catch (const FalhaDeAbertura& failure) {
      return failure.Qual() == Motivo::kSemPermissao;
    }
    return false;
  }));
  chmod(folder_.Path().c_str(), 0700);
}

TEST_F(OpeningFilesTest, ARestoredCopyGetsItsJournalBack) {
  const std::string file = folder_.File("clinica.db");
  CriarBanco("sqlite:" + file);
  SqliteSession(file, SqliteSession::File::kMustExist)
      .RunScript("VACUUM INTO '" + folder_.File("copia.db") + "'");
  const StoppedClock clock;
  const auto banco = AbrirBanco("sqlite:" + folder_.File("copia.db"), clock, "RECEPCAO");
  constexpr std::size_t kWriteVersion = 18;
  EXPECT_EQ(2, Contents(folder_.File("copia.db")).at(kWriteVersion)) << "write-ahead mode";
}

/// A name that no role of the server bears; a role outlives its test where it has rights.
std::string NewRole(const std::string& name) {
  static int roles = 0;
  return name + std::to_string(++roles);
}

mode_t RightsOf(const std::string& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_mode & 0777U : 0;
}

TEST_F(OpeningFilesTest, NobodyElseReadsANewDatabase) {
  const std::string file = folder_.File("clinica.db");
  const mode_t before = umask(0);
  CriarBanco("sqlite:" + file);
  const StoppedClock clock;
  {
    const auto banco = AbrirBanco("sqlite:" + file, clock, "RECEPCAO");
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(0600U, RightsOf(file + suffix));
  }
  EXPECT_EQ(1U, FilesIn(folder_.Path())) << "what it was built under is gone";
  chmod(file.c_str(), 0640);
  CriarBanco("sqlite:" + file);
  EXPECT_EQ(0640U, RightsOf(file)) << "as the administrator has set it";
  umask(before);
}

TEST_F(OpeningFilesTest, TwoDemonstrationClinicsAtOnceAreOne) {
  const std::string create = "cd '" CAIXA_SOURCE
                             "' && . scripts/clinic.sh && CAIXA_PROGRAMS=$(dirname '" CAIXA_BANCO
                             "') create_clinic '" +
                             folder_.File("clinica") + "' >/dev/null";
  const std::string both = "{ " + create + "; } & { " + create + "; } && wait $!";
  ASSERT_EQ(0, std::system(("bash -c \"" + both + "\"").c_str()));
  EXPECT_EQ(1U, FilesIn(folder_.File("clinica"))) << "clinica.db alone";
  const StoppedClock clock;
  const auto banco = AbrirBanco("sqlite:" + folder_.File("clinica/clinica.db"), clock, "RECEPCAO");
  static const Statement users("SELECT 1 FROM usuarios");
  EXPECT_EQ(4, banco->Sessao().Select(users, {}, [](const Row&) {}));
}

TEST(OpeningServerTest, AServerThatIsNotThere) {
  const auto [why, words] =
      WhyNot("postgresql:host=127.0.0.1 port=1 user=caixa password=girassol dbname=caixa");
  EXPECT_EQ(Motivo::kServidorInacessivel, why);
  EXPECT_THAT(words, HasSubstr("Não foi possível entrar no servidor PostgreSQL."));
  EXPECT_THAT(words, Not(HasSubstr("girassol")));
  EXPECT_THAT(words, Not(HasSubstr("nada foi gravado"))) << "nothing was to be";
  EXPECT_THAT(words, Not(HasSubstr("\n")));
  const auto uri = WhyNot("postgresql://caixa:girassol@127.0.0.1:1/caixa");
  EXPECT_EQ(Motivo::kServidorInacessivel, uri.first);
  EXPECT_THAT(uri.second, Not(HasSubstr("girassol")));
}

TEST(OpeningServerTest, AnAddressThatIsNotUnderstoodIsNotRepeated) {
  for (const char* address :
       {"postgresql:isto não é girassol", "postgresql:host=127.0.0.1 password=gira girassol port=1",
        "postgresql:host=127.0.0.1 password='girassol", "postgresql://caixa:girassol@[::1/caixa",
        "postgresql://caixa:girassol%zz@127.0.0.1:1/caixa"}) {
    const auto [why, words] = WhyNot(address);
    EXPECT_EQ(Motivo::kEnderecoInvalido, why) << address;
    EXPECT_THAT(words, Not(HasSubstr("girassol")));
    EXPECT_THROW(CriarBanco(address), FalhaDeAbertura) << address;
  }
}

TEST(OpeningServerTest, AUserWithoutRights) {
  const std::string address = NewDatabase(Engine::kPostgres);
  CriarBanco(address);
  const StoppedClock clock;
  const auto owner = AbrirBanco(address, clock, "RECEPCAO");
  const std::string curioso = NewRole("curioso");
  owner->Sessao().RunScript("CREATE ROLE " + curioso +
                            " LOGIN; GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + curioso);
  const std::string asCurioso = base::Replace(address, "user=caixa", "user=" + curioso);
  const auto [why, words] = WhyNot(asCurioso);
  EXPECT_EQ(Motivo::kSemPermissao, why);
  EXPECT_THAT(words, HasSubstr("não tem as permissões"));
  owner->Sessao().RunScript("GRANT ALL ON ALL TABLES IN SCHEMA public TO " + curioso);
  EXPECT_EQ(Motivo::kSemPermissao, WhyNot(asCurioso).first) << "sales could not be numbered";
  owner->Sessao().RunScript("GRANT USAGE ON SEQUENCE vendas_numero_seq TO " + curioso);
  EXPECT_NE(nullptr, AbrirBanco(asCurioso, clock, "RECEPCAO"));
}

TEST(OpeningServerTest, ADatabaseOfSomethingElse) {
  const std::string address = NewDatabase(Engine::kPostgres);
  const std::string visita = NewRole("visita");
  CriarBanco(address);
  const StoppedClock clock;
  AbrirBanco(address, clock, "RECEPCAO")
      ->Sessao()
      .RunScript(
          "DROP SCHEMA public CASCADE; CREATE SCHEMA public; CREATE TABLE agenda (x integer);"
          "CREATE ROLE " +
          visita + " LOGIN; GRANT ALL ON SCHEMA public TO " + visita);
  for (const std::string& user : {std::string("caixa"), visita}) {
    const std::string asUser = base::Replace(address, "user=caixa", "user=" + user);
    EXPECT_EQ(Motivo::kNaoEBanco, WhyNot(asUser).first) << user;
    EXPECT_THROW(CriarBanco(asUser), FalhaDeAbertura) << user;
  }
}

/// What both engines refuse alike.
class OpeningTest : public OverDatabase {};
OVER_BOTH_ENGINES(OpeningTest);

TEST_P(OpeningTest, ANewerSchemaIsLeftAlone) {
  CriarBanco(address_);
  EXPECT_EQ(3, Count("caixas")) << "creating twice keeps what is there";
  EXPECT_EQ(CurrentSchema(), SchemaIn(session()));
  Write("UPDATE esquema_do_caixa SET versao = 99");
  const auto [why, words] = WhyNot(address_);
  EXPECT_EQ(Motivo::kEsquemaMaisNovo, why);
  EXPECT_THAT(words, HasSubstr("(esquema 99; este programa conhece até o " +
                               std::to_string(CurrentSchema()) + "). Atualize este programa."));
  EXPECT_THROW(CriarBanco(address_), FalhaDeAbertura);
  EXPECT_EQ("99", Read("SELECT versao FROM esquema_do_caixa"));
}

TEST_P(OpeningTest, TwoThatCreateAtOnceDoNotCollide) {
  for (int pair = 0; pair < (GetParam() == Engine::kSqlite ? 25 : 3); ++pair) {
    const std::string fresh = NewDatabase(GetParam());
    // What was left empty is created where it is.
    if (GetParam() == Engine::kSqlite && pair % 2 == 0) std::ofstream(fresh.substr(7));
    const pid_t child = fork();
    if (child == 0) {
      try {
        CriarBanco(fresh);
      } catch (const std::exception& error) {
        fprintf(stderr, "%s\n", error.what());
        _exit(1);
      }
      _exit(0);
    }
    EXPECT_NO_THROW(CriarBanco(fresh));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(0, status);
    EXPECT_NE(nullptr, AbrirBanco(fresh, clock_, "RECEPCAO"));
  }
}

}  // namespace
}  // namespace services
