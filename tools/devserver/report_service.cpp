#include "devserver/report_service.h"

#include "base/codec/deflate.h"
#include "base/text.h"
#include "protocol/battle_events.pb.h"
#include "protocol/battle_record.pb.h"
#include "transport/packet.h"

namespace tarnwick {

using namespace slg::protocol;

namespace {

enum EventCode { Move = 1, End };

void AddFrame(BattleMsgDTO& record, EventCode code, const Packet::Body& event) {
    EachFrameMsgDTO& frame = *record.add_msgdetail();
    frame.set_frame(record.msgdetail_size());
    MsgDetailDTO& detail = *frame.add_msgdetail();
    detail.set_msgcmd(code);
    detail.set_data(Packet::Serialize(event));
}

BattleMsgDTO MakeBattle(bool isWin) {
    BattleMsgDTO record;
    record.add_resources("Soldier");
    UnitMoveMsg move;
    move.set_unitid(1);
    move.mutable_rotate()->set_posx(1);
    move.mutable_rotate()->set_posy(0);
    move.mutable_position()->set_posy(0);
    for (int step = 0; step < 30; ++step) {
        move.mutable_position()->set_posx(step * 0.1f);
        AddFrame(record, Move, move);
    }
    BattleEndMsg end;
    end.set_iswin(isWin);
    AddFrame(record, End, end);
    return record;
}

} // namespace

HttpService MakeReportService() {
    return [](const ServedRequest& request) -> ServedReply {
        const auto given = request.parameters.find("reportId");
        if (given == request.parameters.end()) return {.status = 400};
        const std::int64_t id = ParseNumber<std::int64_t>(given->second).value_or(0);
        if (id <= 0) return {.status = 404};
        return {.body = Deflate(Packet::Serialize(MakeBattle(id % 2 == 1)))};
    };
}

} // namespace tarnwick
