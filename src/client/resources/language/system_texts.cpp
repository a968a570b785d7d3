/*
 * Answers the lookup of texts that must be readable without any loaded asset, by keeping them in
 * the program itself. A search by id picks the row, and the position of the given language in
 * builtinLanguages picks the column. The two arrays are therefore tied together by order alone: a
 * language that is added, removed or moved there needs the same change in every row here.
 */
#include "client/resources/language/system_texts.h"

#include "base/error.h"
#include "client/resources/language/language_id.h"

namespace tarnwick {

namespace {

// One row: an id and its wording in each built-in language.
struct SystemText {
    std::string_view id;
    // The length follows builtinLanguages, so a row with too many texts does not compile. One with
    // too few does, and its last languages then get an empty text.
    std::string_view byLanguage[std::size(builtinLanguages)];
};

// Within a row the order is Chinese, English, German, French, Russian, Spanish. Neighbouring
// literals without a comma between them join into one text, as in the long German entries; a comma
// lost between two languages would likewise merge them and shift the later ones by a column.
// Placeholders such as {0} are stored as they stand, and a translation has to keep the same
// numbers as the others in its row.
constexpr SystemText systemTexts[] = {
    {LanguageId::SysTitle, {"提示", "Note", "Notiz", "Remarque", "Заметка", "Aviso"}},
    {LanguageId::Setting,
     {"设置", "Settings", "Einstellungen", "Paramètres", "Настройки", "Ajustes"}},
    {LanguageId::SkipFB, {"FaceBook", "FaceBook", "FaceBook", "FaceBook", "FaceBook", "FaceBook"}},
    {LanguageId::StartUpdate,
     {"开始更新", "Start Update", "Aufrüsten Starten", "Commencer la mise à jour",
      "Начать улучшение", "Iniciar Actualización"}},
    {LanguageId::NotEnough,
     {"本地磁盘空间不足", "Insufficient disk space", "Ungenügend Speicherkapazität",
      "Espace disque insuffisant", "Недостаточно места на диске", "Espacio de disco insuficiente"}},
    {LanguageId::LoadMsg,
     {"发现有{0}M新资源需要更新，现在开始下载吗？",
      "A {0}M resource package is detected, would you like to download it now?",
      "Ein {0}MB großes Ressourcenpaket wurde gefunden, möchtest du es jetzt herunterladen?",
      "Un pack de ressources de {0}M a détecté, voulez-vous le télécharger maintenant ?",
      "Обнаружен {0}M пакет ресурса, хотите загрузить его сейчас?",
      "Se detectó un paquete de recurso de {0}M, ¿deseas descargar en este momento?"}},
    {LanguageId::Sure,
     {"开始更新", "Start Update", "Aufrüsten Starten", "Commencer la mise à jour",
      "Начать улучшение", "Iniciar Actualización"}},
    {LanguageId::VersionMsg,
     {"为了给您带来更佳的游戏体验，请及时更新版本。",
      "For better gaming experience, please update the game to the latest version.",
      "Um ein besseres Spielerlebnis zu erhalten, aktualisiere das Spiel bitte auf die neueste "
      "Version.",
      "Pour une meilleure expérience de jeu, installez la dernière version du jeu.",
      "Для улучшения игрового процесса обновите игру до последней версии.",
      "Para una mejor experiencia del juego, actualízalo a la última versión."}},
    {LanguageId::SuggestUpdateMsg,
     {"检测到最新版本，为了提升游戏体验，建议您先更新游戏。",
      "A new version is detected, please update your client for better gaming experience.",
      "Eine neue Version wurde gefunden.Bitte führe ein Update deines Clients aus, um ein besseres "
      "Spielerlebnis zu erhalten.",
      "Une nouvelle version a été détectée, faites la mise à jour de votre client pour une "
      "meilleure expérience de jeu.",
      "Обнаружена новая версия, обновите свой клиент, чтобы получить большее наслаждение от игры.",
      "Se detectó una nueva versión, actualiza la versión para mejorar la experiencia del juego."}},
    {LanguageId::NextUpdateBtn,
     {"稍后更新", "Update later", "Später Updaten", "Faire la mise à jour plus tard",
      "Обновить позже", "Actualizar después"}},
    {LanguageId::ServerMaintain,
     {"服务器正在维护，请稍后再试。", "The server is being maintained. Please try again later.",
      "Der Server wird gewartet. Netzwerk-Fehler, bitte später erneut versuchen",
      "Le serveur est en maintenance. Veuillez réessayer plus tard.",
      "Сервер на ремонте. Повторите попытку позже.",
      "El servidor está en mantenimiento. Vuelve a intentarlo después"}},
    {LanguageId::ServerError,
     {"服务器错误，错误信息：{0}", "Server error, error message: {0}",
      "Serverfehler, Fehlermeldung: {0}", "Erreur serveur, message d'erreur : {0}",
      "Ошибка сервера, сообщение об ошибке: {0}",
      "Error del servidor, información del error: {0}"}},
    {LanguageId::Confirm, {"确认", "confirm", "Bestätigen", "Confirmer", "подтвердить", "Aceptar"}},
    {LanguageId::LoadingMsg,
     {"拼命加载中……", "Loading...", "Laden...", "Chargement...", "Загрузка...", "Cargando..."}},
    {LanguageId::LoadingUpdateMsg,
     {"资源更新中({0}M / {1}M),请稍后...", "Updating resource ({0}M/{1}M), please wait...",
      "Ressource wird aktualisiert ({0}MB/{1}MB). Bitte warten...",
      "Mise à jour Ressource ({0}M/{1}M), veuillez patienter...",
      "Обновляется ресурс ({0}M/{1}M), подождите...",
      "Actualizando los recursos ({0}M/{1}M), por favor espera..."}},
    {LanguageId::Reconnect,
     {"重试", "Retry", "Erneut Versuchen", "Réessayer", "Попробовать снова", "Volver a Intentar"}},
    {LanguageId::Disconnect,
     {"无法连接服务器，请检查您的网络连接并重试。",
      "Cannot connect to server, please check your network and try again.",
      "Verbindung zum Server nicht möglich, bitte Netzwerk überprüfen und es erneut versuchen.",
      "Impossible de se connecter au serveur, vérifiez votre réseau et réessayez.",
      "Не удается подключиться к серверу, проверьте свою сеть и повторите попытку.",
      "No se puede conectar al servidor, revisa tu red y vuelva a intentarlo."}},
};

} // namespace

// Returns a view of a literal, which stays valid for the whole run. Placeholders are still in it,
// so filling them in is left to the caller.
std::string_view GetSystemText(std::string_view id, const BuiltinLanguage& language) {
    // A plain scan from the top; if an id stood in two rows, the first would be used.
    const auto* text = std::ranges::find(systemTexts, id, &SystemText::id);
    // Must come before the row is used, since a failed search ends one past the last row.
    if (text == std::end(systemTexts)) throw Error("there is no built-in text {}", id);
    // Subtracting the array's start from the element's address gives its index: for the entry DE
    // that is 2, so SysTitle yields Notiz. This needs a reference into the array itself, as a copy
    // of an element has an unrelated address. It works across source files because the array is
    // inline and so is one object in the whole program.
    return text->byLanguage[&language - builtinLanguages];
}

} // namespace tarnwick
