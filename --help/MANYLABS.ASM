        .DW %AAA
        .DW %AAB
        .DW %AAC
        .DW %AAD
        .DW %AAE
        .DW %AAF
        .DW %AAG
        .DW %AAH
        .DW %AAI
        .DW %AAJ
        .DW %AAK
        .DW %AAL
        .DW %AAM
        .DW %AAN
        .DW %AAO
        .DW %AAP
        .DW %AAQ
        .DW %AAR
        .DW %AAS
        .DW %AAT
        .DW %AAU
        .DW %AAV
        .DW %AAW
        .DW %AAX
        .DW %AAY
        .DW %AAZ
        .DW %ABA
        .DW %ABB
        .DW %ABC
        .DW %ABD
        .DW %ABE
        .DW %ABF
        .DW %ABG
        .DW %ABH
        .DW %ABI
        .DW %ABJ
        .DW %ABK
        .DW %ABL
        .DW %ABM
        .DW %ABN
        .DW %ABO
        .DW %ABP
        .DW %ABQ
        .DW %ABR
        .DW %ABS
        .DW %ABT
        .DW %ABU
        .DW %ABV
        .DW %ABW
        .DW %ABX
        .DW %ABY
        .DW %ABZ
        .DW %ACA
        .DW %ACB
        .DW %ACC
        .DW %ACD
        .DW %ACE
        .DW %ACF
        .DW %ACG
        .DW %ACH
        .DW %ACI
        .DW %ACJ
        .DW %ACK
        .DW %ACL
        .DW %ACM
        .DW %ACN
        .DW %ACO
        .DW %ACP
        .DW %ACQ
        .DW %ACR
        .DW %ACS
        .DW %ACT
        .DW %ACU
        .DW %ACV
        .DW %ACW
        .DW %ACX
        .DW %ACY
        .DW %ACZ
        .DW %ADA
        .DW %ADB
        .DW %ADC
        .DW %ADD
        .DW %ADE
        .DW %ADF
        .DW %ADG
        .DW %ADH
        .DW %ADI
        .DW %ADJ
        .DW %ADK
        .DW %ADL
        .DW %ADM
        .DW %ADN
        .DW %ADO
        .DW %ADP
        .DW %ADQ
        .DW %ADR
        .DW %ADS
        .DW %ADT
        .DW %ADU
        .DW %ADV
        .DW %ADW
        .DW %ADX
        .DW %ADY
        .DW %ADZ
        .DW %AEA
        .DW %AEB
        .DW %AEC
        .DW %AED
        .DW %AEE
        .DW %AEF
        .DW %AEG
        .DW %AEH
        .DW %AEI
        .DW %AEJ
        .DW %AEK
        .DW %AEL
        .DW %AEM
        .DW %AEN
        .DW %AEO
        .DW %AEP
        .DW %AEQ
        .DW %AER
        .DW %AES
        .DW %AET
        .DW %AEU
        .DW %AEV
        .DW %AEW
        .DW %AEX
        .DW %AEY
        .DW %AEZ
        .DW %AFA
        .DW %AFB
        .DW %AFC
        .DW %AFD
        .DW %AFE
        .DW %AFF
        .DW %AFG
        .DW %AFH
        .DW %AFI
        .DW %AFJ
        .DW %AFK
        .DW %AFL
        .DW %AFM
        .DW %AFN
        .DW %AFO
        .DW %AFP
        .DW %AFQ
        .DW %AFR
        .DW %AFS
        .DW %AFT
        .DW %AFU
        .DW %AFV
        .DW %AFW
        .DW %AFX
        .DW %AFY
        .DW %AFZ
        .DW %AGA
        .DW %AGB
        .DW %AGC
        .DW %AGD
        .DW %AGE
        .DW %AGF
        .DW %AGG
        .DW %AGH
        .DW %AGI
        .DW %AGJ
        .DW %AGK
        .DW %AGL
        .DW %AGM
        .DW %AGN
        .DW %AGO
        .DW %AGP
        .DW %AGQ
        .DW %AGR
        .DW %AGS
        .DW %AGT
        .DW %AGU
        .DW %AGV
        .DW %AGW
        .DW %AGX
        .DW %AGY
        .DW %AGZ
        .DW %AHA
        .DW %AHB
        .DW %AHC
        .DW %AHD
        .DW %AHE
        .DW %AHF
        .DW %AHG
        .DW %AHH
        .DW %AHI
        .DW %AHJ
        .DW %AHK
        .DW %AHL
        .DW %AHM
        .DW %AHN
        .DW %AHO
        .DW %AHP
        .DW %AHQ
        .DW %AHR
        .DW %AHS
        .DW %AHT
        .DW %AHU
        .DW %AHV
        .DW %AHW
        .DW %AHX
        .DW %AHY
        .DW %AHZ
        .DW %AIA
        .DW %AIB
        .DW %AIC
        .DW %AID
        .DW %AIE
        .DW %AIF
        .DW %AIG
        .DW %AIH
        .DW %AII
        .DW %AIJ
        .DW %AIK
        .DW %AIL
        .DW %AIM
        .DW %AIN
        .DW %AIO
        .DW %AIP
        .DW %AIQ
        .DW %AIR
        .DW %AIS
        .DW %AIT
        .DW %AIU
        .DW %AIV
        .DW %AIW
        .DW %AIX
        .DW %AIY
        .DW %AIZ
        .DW %AJA
        .DW %AJB
        .DW %AJC
        .DW %AJD
        .DW %AJE
        .DW %AJF
        .DW %AJG
        .DW %AJH
        .DW %AJI
        .DW %AJJ
        .DW %AJK
        .DW %AJL
        .DW %AJM
        .DW %AJN
        .DW %AJO
        .DW %AJP
        .DW %AJQ
        .DW %AJR
        .DW %AJS
        .DW %AJT
        .DW %AJU
        .DW %AJV
        .DW %AJW
        .DW %AJX
        .DW %AJY
        .DW %AJZ
        .DW %AKA
        .DW %AKB
        .DW %AKC
        .DW %AKD
        .DW %AKE
        .DW %AKF
        .DW %AKG
        .DW %AKH
        .DW %AKI
        .DW %AKJ
        .DW %AKK
        .DW %AKL
        .DW %AKM
        .DW %AKN
        .DW %AKO
        .DW %AKP
        .DW %AKQ
        .DW %AKR
        .DW %AKS
        .DW %AKT
        .DW %AKU
        .DW %AKV
        .DW %AKW
        .DW %AKX
        .DW %AKY
        .DW %AKZ
        .DW %ALA
        .DW %ALB
        .DW %ALC
        .DW %ALD
        .DW %ALE
        .DW %ALF
        .DW %ALG
        .DW %ALH
        .DW %ALI
        .DW %ALJ
        .DW %ALK
        .DW %ALL
        .DW %ALM
        .DW %ALN
        .DW %ALO
        .DW %ALP
        .DW %ALQ
        .DW %ALR
        .DW %ALS
        .DW %ALT
        .DW %ALU
        .DW %ALV
        .DW %ALW
        .DW %ALX
        .DW %ALY
        .DW %ALZ
        .DW %AMA
        .DW %AMB
        .DW %AMC
        .DW %AMD
        .DW %AME
        .DW %AMF
        .DW %AMG
        .DW %AMH
        .DW %AMI
        .DW %AMJ
        .DW %AMK
        .DW %AML
        .DW %AMM
        .DW %AMN
        .DW %AMO
        .DW %AMP
        .DW %AMQ
        .DW %AMR
        .DW %AMS
        .DW %AMT
        .DW %AMU
        .DW %AMV
        .DW %AMW
        .DW %AMX
        .DW %AMY
        .DW %AMZ
        .DW %ANA
        .DW %ANB
        .DW %ANC
        .DW %AND
        .DW %ANE
        .DW %ANF
        .DW %ANG
        .DW %ANH
        .DW %ANI
        .DW %ANJ
        .DW %ANK
        .DW %ANL
        .DW %ANM
        .DW %ANN
        .DW %ANO
        .DW %ANP
        .DW %ANQ
        .DW %ANR
        .DW %ANS
        .DW %ANT
        .DW %ANU
        .DW %ANV
        .DW %ANW
        .DW %ANX
        .DW %ANY
        .DW %ANZ
        .DW %AOA
        .DW %AOB
        .DW %AOC
        .DW %AOD
        .DW %AOE
        .DW %AOF
        .DW %AOG
        .DW %AOH
        .DW %AOI
        .DW %AOJ
        .DW %AOK
        .DW %AOL
        .DW %AOM
        .DW %AON
        .DW %AOO
        .DW %AOP
        .DW %AOQ
        .DW %AOR
        .DW %AOS
        .DW %AOT
        .DW %AOU
        .DW %AOV
        .DW %AOW
        .DW %AOX
        .DW %AOY
        .DW %AOZ
        .DW %APA
        .DW %APB
        .DW %APC
        .DW %APD
        .DW %APE
        .DW %APF
        .DW %APG
        .DW %APH
        .DW %API
        .DW %APJ
        .DW %APK
        .DW %APL
        .DW %APM
        .DW %APN
        .DW %APO
        .DW %APP
        .DW %APQ
        .DW %APR
        .DW %APS
        .DW %APT
        .DW %APU
        .DW %APV
        .DW %APW
        .DW %APX
        .DW %APY
        .DW %APZ
        .DW %AQA
        .DW %AQB
        .DW %AQC
        .DW %AQD
        .DW %AQE
        .DW %AQF
        .DW %AQG
        .DW %AQH
        .DW %AQI
        .DW %AQJ
        .DW %AQK
        .DW %AQL
        .DW %AQM
        .DW %AQN
        .DW %AQO
        .DW %AQP
        .DW %AQQ
        .DW %AQR
        .DW %AQS
        .DW %AQT
        .DW %AQU
        .DW %AQV
        .DW %AQW
        .DW %AQX
        .DW %AQY
        .DW %AQZ
        .DW %ARA
        .DW %ARB
        .DW %ARC
        .DW %ARD
        .DW %ARE
        .DW %ARF
        .DW %ARG
        .DW %ARH
        .DW %ARI
        .DW %ARJ
        .DW %ARK
        .DW %ARL
        .DW %ARM
        .DW %ARN
        .DW %ARO
        .DW %ARP
        .DW %ARQ
        .DW %ARR
        .DW %ARS
        .DW %ART
        .DW %ARU
        .DW %ARV
        .DW %ARW
        .DW %ARX
        .DW %ARY
        .DW %ARZ
        .DW %ASA
        .DW %ASB
        .DW %ASC
        .DW %ASD
        .DW %ASE
        .DW %ASF
        .DW %ASG
        .DW %ASH
        .DW %ASI
        .DW %ASJ
        .DW %ASK
        .DW %ASL
        .DW %ASM
        .DW %ASN
        .DW %ASO
        .DW %ASP
        .DW %ASQ
        .DW %ASR
        .DW %ASS
        .DW %AST
        .DW %ASU
        .DW %ASV
        .DW %ASW
        .DW %ASX
        .DW %ASY
        .DW %ASZ
        .DW %ATA
        .DW %ATB
        .DW %ATC
        .DW %ATD
        .DW %ATE
        .DW %ATF
        .DW %ATG
        .DW %ATH
        .DW %ATI
        .DW %ATJ
        .DW %ATK
        .DW %ATL
        .DW %ATM
        .DW %ATN
        .DW %ATO
        .DW %ATP
        .DW %ATQ
        .DW %ATR
        .DW %ATS
        .DW %ATT
        .DW %ATU
        .DW %ATV
        .DW %ATW
        .DW %ATX
        .DW %ATY
        .DW %ATZ
        .DW %AUA
        .DW %AUB
        .DW %AUC
        .DW %AUD
        .DW %AUE
        .DW %AUF
        .DW %AUG
        .DW %AUH
        .DW %AUI
        .DW %AUJ
        .DW %AUK
        .DW %AUL
        .DW %AUM
        .DW %AUN
        .DW %AUO
        .DW %AUP
        .DW %AUQ
        .DW %AUR
        .DW %AUS
        .DW %AUT
        .DW %AUU
        .DW %AUV
        .DW %AUW
        .DW %AUX
        .DW %AUY
        .DW %AUZ
        .DW %AVA
        .DW %AVB
        .DW %AVC
        .DW %AVD
        .DW %AVE
        .DW %AVF
        .DW %AVG
        .DW %AVH
        .DW %AVI
        .DW %AVJ
        .DW %AVK
        .DW %AVL
        .DW %AVM
        .DW %AVN
        .DW %AVO
        .DW %AVP
        .DW %AVQ
        .DW %AVR
        .DW %AVS
        .DW %AVT
        .DW %AVU
        .DW %AVV
        .DW %AVW
        .DW %AVX
        .DW %AVY
        .DW %AVZ
        .DW %AWA
        .DW %AWB
        .DW %AWC
        .DW %AWD
        .DW %AWE
        .DW %AWF
        .DW %AWG
        .DW %AWH
        .DW %AWI
        .DW %AWJ
        .DW %AWK
        .DW %AWL
        .DW %AWM
        .DW %AWN
        .DW %AWO
        .DW %AWP
        .DW %AWQ
        .DW %AWR
        .DW %AWS
        .DW %AWT
        .DW %AWU
        .DW %AWV
        .DW %AWW
        .DW %AWX
        .DW %AWY
        .DW %AWZ
        .DW %AXA
        .DW %AXB
        .DW %AXC
        .DW %AXD
        .DW %AXE
        .DW %AXF
        .DW %AXG
        .DW %AXH
        .DW %AXI
        .DW %AXJ
        .DW %AXK
        .DW %AXL
        .DW %AXM
        .DW %AXN
        .DW %AXO
        .DW %AXP
        .DW %AXQ
        .DW %AXR
        .DW %AXS
        .DW %AXT
        .DW %AXU
        .DW %AXV
        .DW %AXW
        .DW %AXX
        .DW %AXY
        .DW %AXZ
        .DW %AYA
        .DW %AYB
        .DW %AYC
        .DW %AYD
        .DW %AYE
        .DW %AYF
        .DW %AYG
        .DW %AYH
        .DW %AYI
        .DW %AYJ
        .DW %AYK
        .DW %AYL
        .DW %AYM
        .DW %AYN
        .DW %AYO
        .DW %AYP
        .DW %AYQ
        .DW %AYR
        .DW %AYS
        .DW %AYT
        .DW %AYU
        .DW %AYV
        .DW %AYW
        .DW %AYX
        .DW %AYY
        .DW %AYZ
        .DW %AZA
        .DW %AZB
        .DW %AZC
        .DW %AZD
        .DW %AZE
        .DW %AZF
        .DW %AZG
        .DW %AZH
        .DW %AZI
        .DW %AZJ
        .DW %AZK
        .DW %AZL
        .DW %AZM
        .DW %AZN
        .DW %AZO
        .DW %AZP
        .DW %AZQ
        .DW %AZR
        .DW %AZS
        .DW %AZT
        .DW %AZU
        .DW %AZV
        .DW %AZW
        .DW %AZX
        .DW %AZY
        .DW %AZZ
        .DW %BAA
        .DW %BAB
        .DW %BAC
        .DW %BAD
        .DW %BAE
        .DW %BAF
        .DW %BAG
        .DW %BAH
        .DW %BAI
        .DW %BAJ
        .DW %BAK
        .DW %BAL
        .DW %BAM
        .DW %BAN
        .DW %BAO
        .DW %BAP
        .DW %BAQ
        .DW %BAR
        .DW %BAS
        .DW %BAT
        .DW %BAU
        .DW %BAV
        .DW %BAW
        .DW %BAX
        .DW %BAY
        .DW %BAZ
        .DW %BBA
        .DW %BBB
        .DW %BBC
        .DW %BBD
        .DW %BBE
        .DW %BBF
        .DW %BBG
        .DW %BBH
        .DW %BBI
        .DW %BBJ
        .DW %BBK
        .DW %BBL
        .DW %BBM
        .DW %BBN
        .DW %BBO
        .DW %BBP
        .DW %BBQ
        .DW %BBR
        .DW %BBS
        .DW %BBT
        .DW %BBU
        .DW %BBV
        .DW %BBW
        .DW %BBX
        .DW %BBY
        .DW %BBZ
        .DW %BCA
        .DW %BCB
        .DW %BCC
        .DW %BCD
        .DW %BCE
        .DW %BCF
        .DW %BCG
        .DW %BCH
        .DW %BCI
        .DW %BCJ
        .DW %BCK
        .DW %BCL
        .DW %BCM
        .DW %BCN
        .DW %BCO
        .DW %BCP
        .DW %BCQ
        .DW %BCR
        .DW %BCS
        .DW %BCT
        .DW %BCU
        .DW %BCV
        .DW %BCW
        .DW %BCX
        .DW %BCY
        .DW %BCZ
        .DW %BDA
        .DW %BDB
        .DW %BDC
        .DW %BDD
        .DW %BDE
        .DW %BDF
        .DW %BDG
        .DW %BDH
        .DW %BDI
        .DW %BDJ
        .DW %BDK
        .DW %BDL
        .DW %BDM
        .DW %BDN
        .DW %BDO
        .DW %BDP
        .DW %BDQ
        .DW %BDR
        .DW %BDS
        .DW %BDT
        .DW %BDU
        .DW %BDV
        .DW %BDW
        .DW %BDX
        .DW %BDY
        .DW %BDZ
        .DW %BEA
        .DW %BEB
        .DW %BEC
        .DW %BED
        .DW %BEE
        .DW %BEF
        .DW %BEG
        .DW %BEH
        .DW %BEI
        .DW %BEJ
        .DW %BEK
        .DW %BEL
        .DW %BEM
        .DW %BEN
        .DW %BEO
        .DW %BEP
        .DW %BEQ
        .DW %BER
        .DW %BES
        .DW %BET
        .DW %BEU
        .DW %BEV
        .DW %BEW
        .DW %BEX
        .DW %BEY
        .DW %BEZ
        .DW %BFA
        .DW %BFB
        .DW %BFC
        .DW %BFD
        .DW %BFE
        .DW %BFF
        .DW %BFG
        .DW %BFH
        .DW %BFI
        .DW %BFJ
        .DW %BFK
        .DW %BFL
        .DW %BFM
        .DW %BFN
        .DW %BFO
        .DW %BFP
        .DW %BFQ
        .DW %BFR
        .DW %BFS
        .DW %BFT
        .DW %BFU
        .DW %BFV
        .DW %BFW
        .DW %BFX
        .DW %BFY
        .DW %BFZ
        .DW %BGA
        .DW %BGB
        .DW %BGC
        .DW %BGD
        .DW %BGE
        .DW %BGF
        .DW %BGG
        .DW %BGH
        .DW %BGI
        .DW %BGJ
        .DW %BGK
        .DW %BGL
        .DW %BGM
        .DW %BGN
        .DW %BGO
        .DW %BGP
        .DW %BGQ
        .DW %BGR
        .DW %BGS
        .DW %BGT
        .DW %BGU
        .DW %BGV
        .DW %BGW
        .DW %BGX
        .DW %BGY
        .DW %BGZ
        .DW %BHA
        .DW %BHB
        .DW %BHC
        .DW %BHD
        .DW %BHE
        .DW %BHF
        .DW %BHG
        .DW %BHH
        .DW %BHI
        .DW %BHJ
        .DW %BHK
        .DW %BHL
        .DW %BHM
        .DW %BHN
        .DW %BHO
        .DW %BHP
        .DW %BHQ
        .DW %BHR
        .DW %BHS
        .DW %BHT
        .DW %BHU
        .DW %BHV
        .DW %BHW
        .DW %BHX
        .DW %BHY
        .DW %BHZ
        .DW %BIA
        .DW %BIB
        .DW %BIC
        .DW %BID
        .DW %BIE
        .DW %BIF
        .DW %BIG
        .DW %BIH
        .DW %BII
        .DW %BIJ
        .DW %BIK
        .DW %BIL
        .DW %BIM
        .DW %BIN
        .DW %BIO
        .DW %BIP
        .DW %BIQ
        .DW %BIR
        .DW %BIS
        .DW %BIT
        .DW %BIU
        .DW %BIV
        .DW %BIW
        .DW %BIX
        .DW %BIY
        .DW %BIZ
        .DW %BJA
        .DW %BJB
        .DW %BJC
        .DW %BJD
        .DW %BJE
        .DW %BJF
        .DW %BJG
        .DW %BJH
        .DW %BJI
        .DW %BJJ
        .DW %BJK
        .DW %BJL
        .DW %BJM
        .DW %BJN
        .DW %BJO
        .DW %BJP
        .DW %BJQ
        .DW %BJR
        .DW %BJS
        .DW %BJT
        .DW %BJU
        .DW %BJV
        .DW %BJW
        .DW %BJX
        .DW %BJY
        .DW %BJZ
        .DW %BKA
        .DW %BKB
        .DW %BKC
        .DW %BKD
        .DW %BKE
        .DW %BKF
        .DW %BKG
        .DW %BKH
        .DW %BKI
        .DW %BKJ
        .DW %BKK
        .DW %BKL
        .DW %BKM
        .DW %BKN
        .DW %BKO
        .DW %BKP
        .DW %BKQ
        .DW %BKR
        .DW %BKS
        .DW %BKT
        .DW %BKU
        .DW %BKV
        .DW %BKW
        .DW %BKX
        .DW %BKY
        .DW %BKZ
        .DW %BLA
        .DW %BLB
        .DW %BLC
        .DW %BLD
        .DW %BLE
        .DW %BLF
        .DW %BLG
        .DW %BLH
        .DW %BLI
        .DW %BLJ
        .DW %BLK
        .DW %BLL
        .DW %BLM
        .DW %BLN
        .DW %BLO
        .DW %BLP
        .DW %BLQ
        .DW %BLR
        .DW %BLS
        .DW %BLT
        .DW %BLU
        .DW %BLV
        .DW %BLW
        .DW %BLX
        .DW %BLY
        .DW %BLZ
        .DW %BMA
        .DW %BMB
        .DW %BMC
        .DW %BMD
        .DW %BME
        .DW %BMF
        .DW %BMG
        .DW %BMH
        .DW %BMI
        .DW %BMJ
        .DW %BMK
        .DW %BML
AAA
AAB
AAC
AAD
AAE
AAF
AAG
AAH
AAI
AAJ
AAK
AAL
AAM
AAN
AAO
AAP
AAQ
AAR
AAS
AAT
AAU
AAV
AAW
AAX
AAY
AAZ
ABA
ABB
ABC
ABD
ABE
ABF
ABG
ABH
ABI
ABJ
ABK
ABL
ABM
ABN
ABO
ABP
ABQ
ABR
ABS
ABT
ABU
ABV
ABW
ABX
ABY
ABZ
ACA
ACB
ACC
ACD
ACE
ACF
ACG
ACH
ACI
ACJ
ACK
ACL
ACM
ACN
ACO
ACP
ACQ
ACR
ACS
ACT
ACU
ACV
ACW
ACX
ACY
ACZ
ADA
ADB
ADC
ADD
ADE
ADF
ADG
ADH
ADI
ADJ
ADK
ADL
ADM
ADN
ADO
ADP
ADQ
ADR
ADS
ADT
ADU
ADV
ADW
ADX
ADY
ADZ
AEA
AEB
AEC
AED
AEE
AEF
AEG
AEH
AEI
AEJ
AEK
AEL
AEM
AEN
AEO
AEP
AEQ
AER
AES
AET
AEU
AEV
AEW
AEX
AEY
AEZ
AFA
AFB
AFC
AFD
AFE
AFF
AFG
AFH
AFI
AFJ
AFK
AFL
AFM
AFN
AFO
AFP
AFQ
AFR
AFS
AFT
AFU
AFV
AFW
AFX
AFY
AFZ
AGA
AGB
AGC
AGD
AGE
AGF
AGG
AGH
AGI
AGJ
AGK
AGL
AGM
AGN
AGO
AGP
AGQ
AGR
AGS
AGT
AGU
AGV
AGW
AGX
AGY
AGZ
AHA
AHB
AHC
AHD
AHE
AHF
AHG
AHH
AHI
AHJ
AHK
AHL
AHM
AHN
AHO
AHP
AHQ
AHR
AHS
AHT
AHU
AHV
AHW
AHX
AHY
AHZ
AIA
AIB
AIC
AID
AIE
AIF
AIG
AIH
AII
AIJ
AIK
AIL
AIM
AIN
AIO
AIP
AIQ
AIR
AIS
AIT
AIU
AIV
AIW
AIX
AIY
AIZ
AJA
AJB
AJC
AJD
AJE
AJF
AJG
AJH
AJI
AJJ
AJK
AJL
AJM
AJN
AJO
AJP
AJQ
AJR
AJS
AJT
AJU
AJV
AJW
AJX
AJY
AJZ
AKA
AKB
AKC
AKD
AKE
AKF
AKG
AKH
AKI
AKJ
AKK
AKL
AKM
AKN
AKO
AKP
AKQ
AKR
AKS
AKT
AKU
AKV
AKW
AKX
AKY
AKZ
ALA
ALB
ALC
ALD
ALE
ALF
ALG
ALH
ALI
ALJ
ALK
ALL
ALM
ALN
ALO
ALP
ALQ
ALR
ALS
ALT
ALU
ALV
ALW
ALX
ALY
ALZ
AMA
AMB
AMC
AMD
AME
AMF
AMG
AMH
AMI
AMJ
AMK
AML
AMM
AMN
AMO
AMP
AMQ
AMR
AMS
AMT
AMU
AMV
AMW
AMX
AMY
AMZ
ANA
ANB
ANC
AND
ANE
ANF
ANG
ANH
ANI
ANJ
ANK
ANL
ANM
ANN
ANO
ANP
ANQ
ANR
ANS
ANT
ANU
ANV
ANW
ANX
ANY
ANZ
AOA
AOB
AOC
AOD
AOE
AOF
AOG
AOH
AOI
AOJ
AOK
AOL
AOM
AON
AOO
AOP
AOQ
AOR
AOS
AOT
AOU
AOV
AOW
AOX
AOY
AOZ
APA
APB
APC
APD
APE
APF
APG
APH
API
APJ
APK
APL
APM
APN
APO
APP
APQ
APR
APS
APT
APU
APV
APW
APX
APY
APZ
AQA
AQB
AQC
AQD
AQE
AQF
AQG
AQH
AQI
AQJ
AQK
AQL
AQM
AQN
AQO
AQP
AQQ
AQR
AQS
AQT
AQU
AQV
AQW
AQX
AQY
AQZ
ARA
ARB
ARC
ARD
ARE
ARF
ARG
ARH
ARI
ARJ
ARK
ARL
ARM
ARN
ARO
ARP
ARQ
ARR
ARS
ART
ARU
ARV
ARW
ARX
ARY
ARZ
ASA
ASB
ASC
ASD
ASE
ASF
ASG
ASH
ASI
ASJ
ASK
ASL
ASM
ASN
ASO
ASP
ASQ
ASR
ASS
AST
ASU
ASV
ASW
ASX
ASY
ASZ
ATA
ATB
ATC
ATD
ATE
ATF
ATG
ATH
ATI
ATJ
ATK
ATL
ATM
ATN
ATO
ATP
ATQ
ATR
ATS
ATT
ATU
ATV
ATW
ATX
ATY
ATZ
AUA
AUB
AUC
AUD
AUE
AUF
AUG
AUH
AUI
AUJ
AUK
AUL
AUM
AUN
AUO
AUP
AUQ
AUR
AUS
AUT
AUU
AUV
AUW
AUX
AUY
AUZ
AVA
AVB
AVC
AVD
AVE
AVF
AVG
AVH
AVI
AVJ
AVK
AVL
AVM
AVN
AVO
AVP
AVQ
AVR
AVS
AVT
AVU
AVV
AVW
AVX
AVY
AVZ
AWA
AWB
AWC
AWD
AWE
AWF
AWG
AWH
AWI
AWJ
AWK
AWL
AWM
AWN
AWO
AWP
AWQ
AWR
AWS
AWT
AWU
AWV
AWW
AWX
AWY
AWZ
AXA
AXB
AXC
AXD
AXE
AXF
AXG
AXH
AXI
AXJ
AXK
AXL
AXM
AXN
AXO
AXP
AXQ
AXR
AXS
AXT
AXU
AXV
AXW
AXX
AXY
AXZ
AYA
AYB
AYC
AYD
AYE
AYF
AYG
AYH
AYI
AYJ
AYK
AYL
AYM
AYN
AYO
AYP
AYQ
AYR
AYS
AYT
AYU
AYV
AYW
AYX
AYY
AYZ
AZA
AZB
AZC
AZD
AZE
AZF
AZG
AZH
AZI
AZJ
AZK
AZL
AZM
AZN
AZO
AZP
AZQ
AZR
AZS
AZT
AZU
AZV
AZW
AZX
AZY
AZZ
BAA
BAB
BAC
BAD
BAE
BAF
BAG
BAH
BAI
BAJ
BAK
BAL
BAM
BAN
BAO
BAP
BAQ
BAR
BAS
BAT
BAU
BAV
BAW
BAX
BAY
BAZ
BBA
BBB
BBC
BBD
BBE
BBF
BBG
BBH
BBI
BBJ
BBK
BBL
BBM
BBN
BBO
BBP
BBQ
BBR
BBS
BBT
BBU
BBV
BBW
BBX
BBY
BBZ
BCA
BCB
BCC
BCD
BCE
BCF
BCG
BCH
BCI
BCJ
BCK
BCL
BCM
BCN
BCO
BCP
BCQ
BCR
BCS
BCT
BCU
BCV
BCW
BCX
BCY
BCZ
BDA
BDB
BDC
BDD
BDE
BDF
BDG
BDH
BDI
BDJ
BDK
BDL
BDM
BDN
BDO
BDP
BDQ
BDR
BDS
BDT
BDU
BDV
BDW
BDX
BDY
BDZ
BEA
BEB
BEC
BED
BEE
BEF
BEG
BEH
BEI
BEJ
BEK
BEL
BEM
BEN
BEO
BEP
BEQ
BER
BES
BET
BEU
BEV
BEW
BEX
BEY
BEZ
BFA
BFB
BFC
BFD
BFE
BFF
BFG
BFH
BFI
BFJ
BFK
BFL
BFM
BFN
BFO
BFP
BFQ
BFR
BFS
BFT
BFU
BFV
BFW
BFX
BFY
BFZ
BGA
BGB
BGC
BGD
BGE
BGF
BGG
BGH
BGI
BGJ
BGK
BGL
BGM
BGN
BGO
BGP
BGQ
BGR
BGS
BGT
BGU
BGV
BGW
BGX
BGY
BGZ
BHA
BHB
BHC
BHD
BHE
BHF
BHG
BHH
BHI
BHJ
BHK
BHL
BHM
BHN
BHO
BHP
BHQ
BHR
BHS
BHT
BHU
BHV
BHW
BHX
BHY
BHZ
BIA
BIB
BIC
BID
BIE
BIF
BIG
BIH
BII
BIJ
BIK
BIL
BIM
BIN
BIO
BIP
BIQ
BIR
BIS
BIT
BIU
BIV
BIW
BIX
BIY
BIZ
BJA
BJB
BJC
BJD
BJE
BJF
BJG
BJH
BJI
BJJ
BJK
BJL
BJM
BJN
BJO
BJP
BJQ
BJR
BJS
BJT
BJU
BJV
BJW
BJX
BJY
BJZ
BKA
BKB
BKC
BKD
BKE
BKF
BKG
BKH
BKI
BKJ
BKK
BKL
BKM
BKN
BKO
BKP
BKQ
BKR
BKS
BKT
BKU
BKV
BKW
BKX
BKY
BKZ
BLA
BLB
BLC
BLD
BLE
BLF
BLG
BLH
BLI
BLJ
BLK
BLL
BLM
BLN
BLO
BLP
BLQ
BLR
BLS
BLT
BLU
BLV
BLW
BLX
BLY
BLZ
BMA
BMB
BMC
BMD
BME
BMF
BMG
BMH
BMI
BMJ
BMK
BML
