/*
 * Drives the communications centre's scan display one timer tick at a time. ScanStep moves the
 * shared step counter in ModCamera on and hands it to one of two scripts: a short lock-in once a
 * planet is found, or a longer search. The search shows dots, then pieces of a core dump, then the
 * searched quadrant's result. Each step returns a ScanOutput telling the caller to replace or
 * append text. At its last step a script resets the counter to 0 and sets stop, so the next run
 * starts again at step 1.
 */
#include "engine/communications/CommScan.h"

#include "engine/ModCamera.h"
#include "platform/CheckedInt.h"
#include "platform/VbError.h"

#include <array>
#include <limits>

namespace comm {

namespace {

// Noise with a few words in it, as a damaged memory leaves it; the first opens with the failure that started the
// dump, the last closes it.
constexpr std::array<const char*, kCoreDumpPieces> kCoreDump = {
    "F#TAL ERR0R 0x00C5:1F -- c0re dump f0llows ::j(bq~y1y*)}0(laLrP. quadrant FrG-,H<%7{)E~u)wYDW0b6|{:]i-<G.#c_r)>:E905YJpGn'AX}k-lWy node Q,=GO<3StvkzCbBq5Dt|BS",
    "r;gZy`3N%Sit92zx& stack n2)qUSkWm=88/%KA*59LYBg relay 3ZhJ556or(2&tf|VDyjS7 fault  secto",
    "6Y82-x^k$dy)Bj&l44nX2b<s stack S%6L=>f~x8bX*:(k5bZWB}KJ>WN0z87nfLlnV!`Ga vector ",
    "kE1CtibY[gOl4{$WDqMJQjmvM[h6}jOfy{S&Q@kA8Ki4B/::$@|_VSJh!_qi,tNVDwZ#UxG=%G~.P'gni^$[XY<`|0G=jaQ9MJ/8R3D",
    "|P-XnbjBv5o8x=b=-*8/(_jX.C!>`OXrJ9!58IluVXB[FH'=OY`GRKGXohd%D:LKff&Uy}X0,{#.7DyFIgK+m@",
    "U6A,vz!i0v_wV){:x&Pbj<5A}=|{wKvn<KHeEeKyX8*RYHVh:!r/BE3>MY trace he4U/GtuoiI&X#iJHl drift piXHqCL5I[o1)[q].ts`B@qMIRc;H",
    "0cpDQ1#6i},|]blYklHHZL$(XVk tachyon gL}[5pIIo<K~0dv91)B0x tachyon ]WQLh-|P@Eym!m(.J|bR|-ike memory",
    "4t(tc]uj;BLJ<*S<|A;Z&<$2)x:v~gI]Nr9W})T[=WPT#9 orbit  vector K)Lwym4w>$ grid rDmS+I",
    "%+=qlVKkie&Yzl6Jh+1k.#3i>}|*a beacon  vector $A9F]l$evlH|M lost 4_f4JY}j3u%'u=7<zj quadrant %",
    "6Ka{`wsZG4ZW2G*`5jmT parity 'JTJE9O orbit |E5%e#|%5i:#erInToYn9s9|B;RO}_`edt+A^nJi{Gg`qAZnR6{E) node 'ou|DKYy{ parity $8<MG}Cp[oNMBVu~p]B",
    "pIz[bG sector 2W(&Wr<A{]g(//uXf>[wd++Ta^W7kaNp-1 grid TY!PQUP#O>K:PMa^V0Ep`K|I3eJ si",
    "2jj5(kYhg/pA,njYoqt|m7',Y parity t.':pgw:cgg8`$U(T9DiRg+op*T]e{IWcd1l_l9xU_>nrx.T~*$lVCC(62% halt kPQ)gIMq0O6pdMzC@+h+QI1 orbit 1f",
    "B^Z/WBM_G_bcE<XmCsIIYo#unB3^,niX,8=]&`Dxq8!;5^N|5 fault }n{)[S%!*W:;um*mg]S1D|9=_N#94kNB7lpzN3H2c);eJTc1X4O@k%sXb|4",
    " scan $1PB.}fFD-}SQFZT=|JK#ddq memory 5e'qZ'xa%t{eUtYY)YG.<,Fit1sr'u-0[PO",
    "&.)Y3g^aZ<DC8Z&^} retry ORL/@H#(Cr@FFSZ'2rRQ6dUs8brvk7maoFup96@.%7:0$:>b%c$x4^^J-B.lRz|H@JzEyAzu.rh-28U&!cMyil4XJ:vT2pjA&9pvR>!6",
    ",B^nL}PamA)yW)lN>#SM7 tachyon  signal 2#V7F0KH(1K<'GYe.zo#Wv%.2nN%m8*teLhVH$vVH+H5m(5UWXp<l8Vgw[M0-o-vX+nre>|:j3i=Q*>-4q!Z/",
    "36oo:`q#u93*di0FD<,R{:As7~jj0{(aE>qwS[pt&%]J:yX*V#l7`b<$ drift yqC~%Vz<~g96%m>q[U;uX buffer {8%j",
    ")R.is;G))<~g3b#'i)wgOxtm&|bT!]z%Ti%E4 grid +A+`jRD9}>^+-iZC9.8uEtG_U,O5ZwAzyIFtTo*0#BfSFrP+2y+i&Rm4M node",
    "qeg_h4OLLh,0x7N+ vector i;^D9ci@8)qJ:k^ tachyon l^@m/! drift +5{wGQKfCOh4U6,$;]m%8%Tm$=WEhSnM,]zab grid  stack  trace %C15M(zhUF@a0g0V",
    "U`Hif:$ signal NF>Mn4](#uUWHvZJBKIQU+|ue)m,Y@DAH1of^n:7{P,R0 relay ENR[D|@78[lWsf signal T-_`S)'kqDF7$=/{d*^^;*Hv;|Hc_]LL5zYlRQkb'yY",
    "&.;Y4b=:d~6UPwP*=]J&$p$GqzZ7GSn,uL6h_nw,g[A`*q>AU1)j`e`4rihX%2X node 3:uhp7xp5hV/;7pAY:HP'n~)J",
    "9GP[/@6}dqL]5wq(KU.P9xT:D+Xso] scan To#<JDC/a~/eP>%n0Q3bi4-,bHa'7BjE,9p$vbs:>+",
    "SkF}<%2~xo=a@2v_5E:7oD+GB(>fQUgjP.x%bH7}P}5~KNf)LwyK9c+ quadrant  beacon ={WG`cY/Gh)Oc3S,_v0VK!P/*@1;I>&!",
    "Ex5`S;p5ZtT_$#QKK#9I~|YeL[Mi!<!K$o@b}8[)|=,D]^wdLz*2j5n;3Dkr~}PMyx@Na&WjNN}1Mj2=F),>&%0,|}BEXAU2sa4`*bdEr}Qou)._/M>epx9RtE*13xH7*= r",
    "g(J}4x.y4 vector  quadrant 1Kl5j:A.xYT6_U7eBuq1t|O(CnI/63mZVi/R.f/t3BC::ahiE=HD/x8'6>WtBcTjp~LoA7$xaI{'F:Q/{",
    "Fo[t*/`Nx(TnB8XaStW%<5kHCUg#Z]-!T16JLl@a!9.a_@dd;R(4E'' array  signal ;~GKYlK'tE;R@PR7+zsWqhZW^KKyO;/R1*3kgaoctP1]Z#y07g|}MF4rSA2G(i5",
    " lost bm]FZGX+68dhrg}RRT1rHL%:n)xF+{Phn%o)fp=k<qD6M9,S lost lL2v{Y>Lwec`== END 0F C*RE DUMP ==",
};

// CR LF, the line break used throughout the scan text.
const QString kLineBreak = QStringLiteral("\r\n");

// An output that overwrites the whole text; callers set stop or toTop on it where a script ends.
ScanOutput Replace(const QString& text)
{
    return {ScanOutput::Write::Replace, text};
}

ScanOutput Append(const QString& text)
{
    return {ScanOutput::Write::Append, text};
}

// The lock-in script runs 30 steps: "Loading" at step 1, one dot at each of steps 10, 15, 20 and
// 25, and the ready message at step 30.
ScanOutput LockedStep(ModCamera& state)
{
    switch (state.intCommBootStep) {
    case 1:
        return Replace(QStringLiteral("Loading"));
    case 10:
    case 15:
    case 20:
    case 25:
        return Append(QStringLiteral(" ."));
    case 30: {
        // Resetting before returning makes the next run's increment in ScanStep land on step 1
        // again.
        state.intCommBootStep = 0;
        ScanOutput end = Append(kLineBreak + kLineBreak +
                                QStringLiteral("Current location is locked and ready for transmitting."));
        end.stop = true;
        return end;
    }
    default:
        return {};
    }
}

// The step that shows core-dump piece `index`, or -1: steps 55 and 57, then every even step from 60 to 108.
int CoreDumpPieceAt(int16_t step)
{
    if (step == 55)
        return 0;
    if (step == 57)
        return 1;
    // Only even steps in the range show a piece: step 62 gives piece 2 + 2/2 = 3, and step 108
    // gives 26, the last entry in the table.
    if (step >= 60 && step <= 108 && step % 2 == 0)
        return 2 + (step - 60) / 2;
    return -1;
}

// The search script shows seven dots at steps 10 to 40, an eighth with two line breaks at 45,
// core-dump pieces from 55 to 108, and the quadrant result at 109.
ScanOutput SearchStep(ModCamera& state)
{
    const int16_t step = state.intCommBootStep;
    if (step == 1)
        return Replace(QStringLiteral("Loading"));
    if (step >= 10 && step <= 40 && step % 5 == 0)
        return Append(QStringLiteral(" ."));
    if (step == 45)
        return Append(QStringLiteral(" .") + kLineBreak + kLineBreak);
    if (const int piece = CoreDumpPieceAt(step); piece >= 0)
        return Append(QLatin1String(CoreDumpPiece(piece)));
    // Every step not matched above, such as 2 to 9 or an odd step inside the dump, leaves the text
    // as it is.
    if (step != 109)
        return {};
    // The line uses the count before it moves on: a count of 3 reports quadrant 3 and leaves 4 for
    // the next scan, which reports the planet.
    ScanOutput end = Append(QuadrantLine(state.intQuadrant));
    // The count only chooses the line; at the top of an Integer (a damaged saved game) it stays there rather than
    // failing at the end of every scan.
    if (state.intQuadrant < std::numeric_limits<int16_t>::max())
        state.intQuadrant = vb::AddInteger(state.intQuadrant, 1);
    end.toTop = true;
    state.intCommBootStep = 0;
    end.stop = true;
    return end;
}

}  // namespace

const char* CoreDumpPiece(int index)
{
    // An index outside the table raises the game's subscript error instead of reaching
    // std::array's own bounds check.
    if (index < 0 || index >= kCoreDumpPieces)
        vb::Raise(vb::kSubscriptOutOfRange);
    return kCoreDump.at(static_cast<size_t>(index));
}

QString QuadrantLine(int16_t quadrant)
{
    // The first completed scan of a game has searched no quadrant yet.
    if (quadrant < 1)
        return {};
    // The coordinate shown holds the same digits as kCurrentCoordinate.
    if (quadrant == 4)
        return QStringLiteral("Planet found in quadrant 4.") + kLineBreak +
               QStringLiteral("Planet Coordinate: 4912-6458-2785-6465");
    // Every other quadrant, including 5 and above, gets the no-planet line, which opens with a
    // space.
    return QStringLiteral(" No planet found in quadrant %1.").arg(quadrant);
}

ScanOutput ScanStep(ModCamera& state)
{
    // Without an entered coordinate the scan stops at once, and the step counter does not move.
    if (!state.blnCoordEntered) {
        ScanOutput none;
        none.stop = true;
        return none;
    }
    // The counter rises before a script reads it, so after a reset to 0 the next tick shows step
    // 1.
    state.intCommBootStep = vb::AddInteger(state.intCommBootStep, 1);
    return state.blnPlanetFound ? LockedStep(state) : SearchStep(state);
}

}  // namespace comm
