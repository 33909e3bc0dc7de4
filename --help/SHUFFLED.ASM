B1113
B0505
B0100
B1019
B0125
B0367
B0493
B0173
B0365
B0535
B0730
B0202
B0514
B0662
B0945
B0791
B0586
B0741
B1174
B0809
B0265
B0079
B0767
B0195
B0777
B0143
B1132
B0908
B0808
B0540
B0170
B0033
B0797
B1189
B0785
B0921
B0948
B1115
B0542
B0036
B0882
B1026
B0309
B0844
B0129
B0282
B0042
B0685
B0087
B0494
B0154
B1104
B1130
B0044
B1187
B0992
B0684
B0153
B0956
B1068
B0960
B0528
B0593
B0874
B1052
B1078
B0157
B0279
B0086
B0411
B1067
B0409
B0175
B0092
B0417
B0031
B0198
B0076
B0644
B0218
B0264
B0483
B0507
B1036
B0840
B0056
B0500
B1123
B0336
B1072
B0374
B1070
B0503
B0903
B0831
B1140
B0431
B0585
B0397
B0358
B0008
B0399
B0291
B0114
B0134
B0418
B0683
B1059
B0372
B0625
B1028
B0474
B0645
B0988
B0109
B1091
B0377
B0920
B1154
B0560
B0342
B0666
B0936
B0875
B1006
B0566
B0205
B0224
B0045
B0511
B0928
B0572
B0059
B1186
B0715
B0894
B0773
B0360
B0188
B1042
B0330
B1167
B0337
B0924
B0094
B0953
B0800
B0993
B0320
B0784
B0838
B0799
B0544
B0776
B0658
B0149
B0276
B0639
B1131
B1181
B0387
B1165
B0933
B0496
B0987
B1040
B0027
B0427
B0434
B0923
B0004
B0883
B0998
B0739
B0750
B0519
B0235
B0822
B0930
B0740
B0135
B0552
B0080
B0003
B0146
B0996
B0506
B1150
B1061
B0263
B0329
B0743
B0185
B0661
B0230
B0986
B0479
B0697
B1055
B1114
B0321
B0065
B0688
B0032
B0670
B0761
B1129
B0034
B0018
B0001
B0445
B0111
B0911
B0122
B0972
B0999
B0676
B0349
B1093
B0981
B1049
B0619
B0728
B0758
B0536
B0769
B0702
B0194
B0499
B0833
B0663
B0407
B0633
B0522
B0322
B0462
B0912
B1153
B0123
B1008
B0725
B0991
B0415
B0252
B0242
B0428
B0587
B0314
B0091
B0241
B0294
B0887
B0250
B0301
B0455
B1122
B0764
B0458
B0268
B0467
B0182
B0147
B0757
B0821
B1012
B1096
B0197
B1172
B0700
B0289
B0472
B0990
B0221
B1155
B1083
B0527
B0346
B0247
B1136
B0046
B0313
B0958
B0348
B0210
B0393
B1033
B0438
B0254
B0212
B0885
B0848
B0906
B1169
B0214
B0927
B0085
B0127
B0880
B0288
B1146
B0193
B0233
B0699
B0138
B0303
B0636
B1133
B0788
B0099
B0232
B0642
B0762
B0112
B0601
B1027
B0870
B0909
B1178
B0308
B1031
B1056
B0846
B0563
B1044
B0425
B0811
B0751
B0217
B0789
B0353
B0803
B0939
B1124
B0898
B0413
B0973
B0440
B0594
B0446
B0559
B0969
B1085
B0497
B0984
B0879
B0583
B0307
B0262
B0333
B0708
B1125
B0338
B0686
B1084
B1032
B0897
B1077
B0378
B0618
B0350
B1075
B0354
B0074
B0654
B0701
B0222
B0724
B0893
B0693
B0711
B0159
B0370
B0238
B0380
B0104
B0607
B0807
B0770
B0061
B0078
B0994
B0650
B0805
B0057
B1047
B0302
B0208
B0239
B0362
B0524
B0476
B0817
B0325
B0951
B0477
B0098
B0403
B0853
B1089
B0677
B0623
B0484
B1195
B0682
B0317
B0457
B0709
B0414
B0919
B0261
B0942
B0706
B0361
B0550
B0509
B0002
B0063
B0971
B1158
B0136
B1025
B0554
B0038
B0081
B0562
B0144
B1112
B0187
B0932
B0629
B0117
B1065
B0383
B0873
B0905
B0617
B0823
B0219
B0735
B0359
B0392
B0664
B1007
B0946
B0062
B0142
B0006
B0345
B0297
B0668
B0072
B1021
B1098
B0030
B0381
B0243
B0456
B0855
B1018
B0191
B0771
B0931
B0272
B0976
B1139
B1108
B0876
B1041
B0578
B0827
B0530
B0968
B0521
B0171
B0465
B1046
B1194
B1035
B1001
B0812
B0037
B0039
B0997
B0576
B0816
B0604
B0553
B0231
B0632
B0621
B0466
B1173
B0752
B0437
B0712
B0287
B0132
B0398
B0967
B0102
B1050
B0641
B0255
B0390
B1039
B0754
B0718
B1118
B0201
B1197
B0335
B0324
B1081
B0292
B0304
B0517
B1127
B0151
B0648
B0982
B0836
B0433
B0947
B0582
B1142
B0719
B0753
B0638
B0227
B0023
B0798
B0551
B1079
B0190
B0275
B0541
B0158
B0443
B0859
B1063
B0366
B0916
B0634
B0862
B1149
B0943
B0692
B0900
B1185
B0857
B0779
B0298
B0698
B0895
B0630
B0368
B0877
B0565
B0215
B0257
B0678
B0780
B0139
B0525
B0161
B0093
B0727
B0363
B0828
B0148
B0502
B0352
B0017
B1003
B0959
B1080
B0426
B0938
B0961
B1090
B0937
B1182
B0174
B0881
B0854
B0126
B0395
B0305
B0128
B0341
B1164
B0052
B0025
B0141
B0168
B0775
B1160
B0070
B0627
B0184
B0646
B0852
B0269
B0954
B0181
B0813
B0878
B0564
B0548
B0155
B1064
B0915
B1071
B1168
B0810
B0755
B0847
B1082
B0675
B0422
B0626
B1013
B0512
B1134
B0165
B0088
B1162
B1106
B0049
B0108
B0492
B1152
B1097
B0480
B1170
B1176
B0020
B0274
B1156
B1101
B0904
B0518
B0066
B0734
B0745
B0408
B0695
B0902
B0306
B0067
B0970
B0781
B0376
B0180
B0178
B1087
B0285
B1029
B0259
B0907
B0845
B0384
B0332
B0375
B0119
B0248
B0220
B0796
B0293
B0957
B0914
B0980
B0949
B0121
B0574
B0444
B0016
B0432
B0830
B0312
B0216
B0606
B1048
B0615
B0290
B0442
B0040
B0107
B0014
B0673
B0007
B0283
B0584
B0669
B0602
B0596
B0103
B0058
B0691
B0929
B0029
B0620
B0736
B0236
B0965
B0726
B1058
B1100
B1005
B0196
B0637
B0364
B0539
B1192
B0860
B0707
B0379
B0213
B0974
B0742
B0060
B0520
B0429
B0592
B0667
B0896
B1034
B0120
B0421
B0481
B1119
B1076
B0804
B0940
B0778
B0748
B0760
B0489
B1088
B0793
B0649
B0659
B0802
B0278
B1016
B0787
B0603
B1135
B0470
B0041
B0651
B0453
B0665
B0765
B0913
B1199
B0605
B0901
B0818
B0054
B0391
B0643
B0371
B0622
B1038
B0858
B0842
B0385
B0549
B0461
B1120
B0130
B0561
B1144
B0687
B0035
B0382
B0124
B0977
B0228
B0716
B0082
B1175
B0299
B0047
B0013
B0611
B1015
B0744
B0795
B0515
B0589
B0485
B0705
B0172
B0404
B0021
B0737
B1037
B0926
B0782
B0656
B0019
B1011
B1074
B0183
B0478
B0388
B0073
B0866
B0963
B0260
B0790
B0028
B0598
B1110
B1105
B0310
B0097
B0152
B0498
B0616
B1148
B0240
B0763
B0733
B0714
B0009
B0163
B1045
B0318
B0105
B0451
B0402
B1117
B1107
B0575
B0430
B0849
B0978
B0011
B0209
B0211
B0843
B1183
B0071
B0277
B0280
B0118
B0316
B0258
B0095
B0323
B0167
B0439
B0600
B0595
B0635
B0267
B0204
B1020
B0068
B0891
B1014
B0469
B0482
B0369
B1190
B0888
B0922
B0488
B0674
B1157
B0941
B0160
B0983
B0985
B0508
B0631
B0657
B0989
B0856
B0671
B0090
B0355
B0783
B1095
B0824
B0792
B0448
B0339
B0460
B0200
B0412
B1102
B0315
B1023
B0557
B1141
B0311
B0495
B0721
B0918
B0872
B0966
B0720
B1066
B0546
B0555
B1191
B0051
B0825
B0660
B0910
B1051
B1161
B1179
B0401
B1143
B1166
B1094
B0347
B0768
B0344
B0137
B0164
B0710
B0192
B1017
B0064
B0731
B0229
B0133
B0609
B0841
B0851
B0400
B0558
B0475
B0116
B1128
B0319
B1009
B0545
B1092
B1196
B0131
B0568
B0473
B0819
B0640
B0110
B0389
B0464
B0538
B0449
B1147
B0169
B0746
B0145
B1030
B0510
B0832
B0176
B1043
B0075
B0150
B0253
B0113
B0207
B0424
B1069
B0468
B0569
B0452
B0273
B0975
B0732
B0441
B0672
B0690
B0199
B0454
B0815
B0331
B0806
B0526
B0717
B1198
B0284
B0610
B1177
B0899
B0486
B0410
B0504
B0884
B0326
B0423
B0281
B1137
B0681
B0300
B0547
B0917
B1022
B0048
B1145
B0864
B1004
B0774
B0694
B1054
B0491
B0096
B1111
B0588
B1116
B0435
B0886
B0256
B0069
B0406
B1171
B0005
B0501
B0955
B0647
B0487
B0835
B0537
B0608
B0820
B0962
B0580
B0839
B0935
B0556
B1151
B0419
B0271
B0723
B1138
B1062
B1159
B0245
B0573
B0523
B0850
B0189
B1060
B0689
B0567
B0463
B0834
B0270
B0225
B0863
B0543
B0577
B0026
B0334
B0115
B0532
B0010
B0889
B0861
B0680
B0703
B0246
B0738
B0416
B0206
B0652
B0801
B0837
B0944
B1073
B1000
B0396
B0868
B0597
B0871
B1188
B0613
B0295
B0050
B0713
B0237
B1024
B0077
B1184
B0696
B0934
B0234
B0614
B0166
B0101
B0925
B0043
B0490
B0950
B1002
B0653
B0979
B0534
B0679
B0179
B0529
B0140
B0865
B0251
B0829
B0786
B0156
B0223
B0394
B0599
B0513
B0356
B1053
B1121
B0083
B0177
B0351
B0747
B0328
B0373
B0106
B0343
B1099
B1010
B0089
B0581
B0055
B1103
B0022
B0244
B0756
B0749
B1180
B0471
B0420
B0357
B0024
B0531
B0571
B0436
B0386
B0012
B0015
B0794
B0450
B0867
B0405
B0766
B0612
B0759
B0722
B0624
B0952
B0892
B0447
B0655
B0729
B0826
B0459
B0772
B0084
B0186
B0327
B0203
B0869
B0995
B0814
B0053
B1086
B0704
B0286
B0296
B0570
B0964
B0579
B1109
B0266
B0591
B1193
B0249
B0628
B0162
B0533
B1057
B0590
B1126
B0890
B0226
B0516
B0340
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
        MOV AX,%B1198
B1163
